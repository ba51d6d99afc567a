// The pieces that the blocks of the scene text are made of: one slot's values, and lines in a dialect.
#pragma once

#include <string>
#include <string_view>

#include "compiler/scene_text.h"
#include "kit/numbers.h"

namespace lumra::compiler {

// The values of one slot in one frame.
class Slot {
public:
    Slot(const Pass& pass, int item) : pass_(pass), item_(item) {}

    const SceneObject& start() const { return pass_.objects[item_]; }
    float Moving(Field field) const { return Value(field, 0); }

    // Points come as X, Z, Y, because the ray tracer's third axis is the one that points up.
    Triple MovingPoint(Field x) const { return Point(x, {}); }
    Triple PlacedPoint(Field x) const { return Point(x, pass_.offset); }

private:
    float Value(Field field, long double offset) const {
        const long double step = pass_.steps != nullptr ? (*pass_.steps)[item_][field] : 0;
        return Stored(start()[field] + offset + step * pass_.frame);
    }
    Triple Point(Field x, const Triple& offset) const {
        return {Value(x, offset[0]), Value(x + 2, offset[2]), Value(x + 1, offset[1])};
    }

    const Pass& pass_;
    int item_;
};

class BlockWriter {
public:
    BlockWriter(std::string& text, std::string_view version) : text_(text) {
        if (version == "1") dialect_ = {" = ", ";", "noise"};
        if (version == "2") dialect_ = {" ", " ", "turbulence"};
    }

    // Pieces are texts, numbers, or triples, whose numbers are kept apart only by their sign characters.
    template <class... Pieces>
    void Line(const Pieces&... pieces) {
        (Append(pieces), ...);
        text_ += "\r\n";
    }

    template <class... Pieces>
    void Statement(std::string_view keyword, const Pieces&... pieces) {
        Line(keyword, separator(), pieces..., terminator());
    }

    void Open(std::string_view keyword) { Line(keyword, separator(), "{"); }
    void OpenNoise(std::string_view indent) { Line(indent, dialect_.noiseKeyword, separator(), "{"); }

    std::string_view separator() const { return dialect_.separator; }
    std::string_view terminator() const { return dialect_.terminator; }

private:
    struct Dialect {
        std::string_view separator;
        std::string_view terminator;
        std::string_view noiseKeyword;
    };

    void Append(std::string_view piece) { text_ += piece; }
    void Append(float number) { AppendNumberText(text_, number); }
    void Append(const Triple& numbers) {
        for (const float number : numbers) Append(number);
    }

    std::string& text_;
    Dialect dialect_;
};

// surface_block.cpp
Warning WriteSurfaceBlock(BlockWriter& out, const Slot& slot);

// object_blocks.cpp
void WriteStudioBlock(BlockWriter& out, const Slot& viewPoint, const ObjectTable& objects, const TextOptions& options);
Warning WriteObjectBlock(BlockWriter& out, const Slot& slot);

}  // namespace lumra::compiler
