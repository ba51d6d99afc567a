#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>

#include "platform/ascii.h"
#include "platform/descriptor.h"
#include "platform/error.h"

namespace lumra {
namespace {

constexpr mode_t kNewFileMode = 0666;

// No plain name holds a plus sign, so a scratch file can never be one of the user's files.
constexpr char kScratchMark = '+';

void Require(bool succeeded) {
    if (!succeeded) throw Failure(ErrorFromErrno(errno));
}

Descriptor Open(const std::string& name, int flags) {
    // Without O_NONBLOCK a named pipe of that name would hang the program.
    Descriptor file(open(name.c_str(), flags | O_CLOEXEC | O_NONBLOCK, kNewFileMode));
    Require(file.IsOpen());
    return file;
}

template <class Predicate>
std::vector<std::string> NamesInFolder(Predicate wanted) {
    const std::unique_ptr<DIR, int (*)(DIR*)> folder(opendir("."), closedir);
    Require(folder != nullptr);
    std::vector<std::string> names;
    while (const dirent* entry = readdir(folder.get())) {
        if (wanted(entry->d_name)) names.emplace_back(entry->d_name);
    }
    std::ranges::sort(names);
    return names;
}

std::string ExistingName(std::string_view name) {
    const std::optional<std::string> found = FindFile(name);
    if (!found) throw Failure(Error::FileNotFound);
    return *found;
}

// What the file is called in the folder, or would be called once created.
std::string FolderName(std::string_view name) {
    return FindFile(name).value_or(LowerCase(name));
}

// Nothing unless the name is that of a file itself, and not of a link to one.
std::optional<struct stat> OwnStatus(const std::string& name) {
    struct stat status {};
    if (lstat(name.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return status;
}

// A rename would step over a write-protected file and forget its permissions.
void InheritPermissions(const std::string& target, const Descriptor& scratch) {
    const std::optional<struct stat> old = OwnStatus(target);
    if (!old) return;
    Require(access(target.c_str(), W_OK) == 0);
    fchmod(scratch.number(), old->st_mode & ACCESSPERMS);
}

// The file is whole either way; this only hurries its new name onto the disk.
void SyncFolder() {
    const Descriptor folder(open(".", O_RDONLY | O_CLOEXEC));
    fsync(folder.number());
}

}  // namespace

bool IsPlainName(std::string_view name) {
    constexpr std::string_view kForbidden = "/\\\"*?<>|:,;=+[]\x7f";
    const auto forbidden = [&](char c) {
        return static_cast<unsigned char>(c) <= ' ' || kForbidden.find(c) != std::string_view::npos;
    };
    return !name.empty() && name.front() != '.' && std::ranges::none_of(name, forbidden);
}

void RequirePlainName(std::string_view name) {
    if (!IsPlainName(name)) throw Failure(Error::BadFileName);
}

std::optional<std::string> FindFile(std::string_view name) {
    RequirePlainName(name);
    for (const std::string& likely : {std::string(name), LowerCase(name)}) {
        if (access(likely.c_str(), F_OK) == 0) return likely;
    }
    const auto matches = NamesInFolder([&](std::string_view entry) { return EqualIgnoringCase(entry, name); });
    if (matches.empty()) return std::nullopt;
    return matches.front();
}

std::string ReadFile(std::string_view name, std::int64_t largest) {
    const Descriptor file = Open(ExistingName(name), O_RDONLY);
    struct stat status {};
    Require(fstat(file.number(), &status) == 0);
    if (!S_ISREG(status.st_mode)) throw Failure(Error::FileAccess);
    if (status.st_size > largest) throw Failure(Error::InputPastEnd);

    std::string bytes(status.st_size, '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t count = read(file.number(), &bytes[filled], bytes.size() - filled);
        Require(count >= 0);
        if (count == 0) break;
        filled += count;
    }
    bytes.resize(filled);
    return bytes;
}

void ReplaceFile(std::string_view name, std::string_view bytes, Sync sync) {
    const std::string target = FolderName(name);
    const std::string scratch = target + kScratchMark;
    unlink(scratch.c_str());  // a killed program may have left one
    try {
        Descriptor file = Open(scratch, O_WRONLY | O_CREAT | O_EXCL);
        InheritPermissions(target, file);
        Require(WriteAll(file.number(), bytes));
        if (sync == Sync::Yes) Require(fsync(file.number()) == 0);
        Require(file.Close());
        Require(std::rename(scratch.c_str(), target.c_str()) == 0);
    } catch (...) {
        unlink(scratch.c_str());
        throw;
    }
    if (sync == Sync::Yes) SyncFolder();
}

void AppendToFile(std::string_view name, std::string_view bytes) {
    const std::optional<struct stat> old = OwnStatus(FolderName(name));
    ReplaceFile(name, (old ? ReadFile(name, old->st_size) : "").append(bytes));
}

void DeleteFile(std::string_view name) {
    Require(unlink(ExistingName(name).c_str()) == 0);
}

void DiscardFile(std::string_view name) {
    try {
        const std::string target = FolderName(name);
        unlink(target.c_str());
        unlink((target + kScratchMark).c_str());
    } catch (const Failure&) {
        // A file that cannot even be looked up stays where it is.
    }
}

bool IsOlder(std::string_view name, std::string_view than) {
    struct stat first {};
    struct stat second {};
    return stat(FolderName(name).c_str(), &first) == 0 && stat(FolderName(than).c_str(), &second) == 0 &&
           std::pair(first.st_mtim.tv_sec, first.st_mtim.tv_nsec) <
               std::pair(second.st_mtim.tv_sec, second.st_mtim.tv_nsec);
}

std::vector<std::string> ListFiles(std::string_view extension) {
    return NamesInFolder(
        [&](std::string_view entry) { return IsPlainName(entry) && LowerCase(entry).ends_with(extension); });
}

std::int64_t FreeDiskSpace() {
    struct statvfs disk {};
    Require(statvfs(".", &disk) == 0);
    return static_cast<std::int64_t>(disk.f_bavail * disk.f_frsize);
}

}  // namespace lumra
