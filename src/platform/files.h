// Whole files in the current folder, found by plain names without regard to case. Every fault throws a Failure.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumra {

// A plain name has something before its extension and cannot reach outside the folder.
bool IsPlainName(std::string_view name);
void RequirePlainName(std::string_view name);

// The name as the folder spells it; an exact match comes first.
std::optional<std::string> FindFile(std::string_view name);

// Several times the size of a full library, the largest of the files that the nine programs read.
constexpr std::int64_t kLargestTextFile = 4'000'000;

// A file larger than any of its kind can be is damaged, and is refused unread with Error::InputPastEnd.
std::string ReadFile(std::string_view name, std::int64_t largest = kLargestTextFile);

enum class Sync { No, Yes };

// Replaces the file whole or not at all. Nothing is written through a link: the new file takes its place.
void ReplaceFile(std::string_view name, std::string_view bytes, Sync sync = Sync::No);

// The same, but what the file held stays in front. A symbolic link counts as holding nothing.
void AppendToFile(std::string_view name, std::string_view bytes);

void DeleteFile(std::string_view name);

// Deletes a scratch file if it is there and can be deleted; never fails.
void DiscardFile(std::string_view name);

// False when either file is missing.
bool IsOlder(std::string_view name, std::string_view than);

// The sorted names that end in the extension, such as ".scn".
std::vector<std::string> ListFiles(std::string_view extension);

std::int64_t FreeDiskSpace();

}  // namespace lumra
