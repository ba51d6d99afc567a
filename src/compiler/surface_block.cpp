// The surface block that goes before every shape: its finish, its bumps and its textures.
#include "compiler/block_writer.h"

namespace lumra::compiler {
namespace {

// A surface inside a texture has the same statements as the outer one, behind a wider margin.
constexpr const char* kOuterMargin = "";
constexpr const char* kInnerMargin = "      ";

Triple Thrice(float value) {
    return {value, value, value};
}

// The opposite colour, for parts between 0 and 1: 1 0.25 0 becomes 0 0.75 1.
Triple Complement(const Triple& colour) {
    return {1 - colour[0], 1 - colour[1], 1 - colour[2]};
}

// Takes the object rather than the slot, so the finish is made from start values and stays the
// same in all frames.
void WriteFinish(BlockWriter& out, const SceneObject& object, const std::string& margin) {
    out.Statement(margin + "   ambient", object.TripleAt(Field::ambientR));
    out.Statement(margin + "   specular", object.TripleAt(Field::specularR));
    out.Statement(margin + "   shine", object[Field::shine]);
    out.Statement(margin + "   transparent", object.TripleAt(Field::transparentR));
    // An index of 0 means that none was set, and the statement is left out.
    if (object[Field::ior] != 0) out.Statement(margin + "   ior", object[Field::ior]);
    out.Statement(margin + "   fuzz", object[Field::fuzz]);
}

void WriteWaveBump(BlockWriter& out, const Slot& slot) {
    // The start wavelength decides for the whole animation: if it is 0, no frame gets a wave,
    // whatever the steps say. The values written below do follow the frame.
    if (slot.start()[Field::waveLength] == 0) return;
    out.Open("   bump");
    out.Open("      wave");
    out.Statement("      center", slot.PlacedPoint(Field::waveCenterX));
    out.Statement("      wavelength", slot.Moving(Field::waveLength));
    out.Statement("      amplitude", slot.Moving(Field::waveAmplitude));
    out.Statement("      damping", slot.Moving(Field::waveDamping));
    out.Statement("      phase", slot.Moving(Field::wavePhase));
    out.Line("      }");
    out.Line("   }");
}

// Serves the outer surface and those inside textures, which differ only in margin. Noise scale 0
// at the start means no bump. Scale and offset are single numbers, written once for each of the
// three axes.
void WriteNoiseBump(BlockWriter& out, const Slot& slot, const std::string& margin) {
    if (slot.start()[Field::noiseScale] == 0) return;
    out.Open(margin + "   bump");
    out.OpenNoise(margin + "      ");
    out.Statement(margin + "      scale", Thrice(slot.Moving(Field::noiseScale)));
    out.Statement(margin + "      offset", Thrice(slot.Moving(Field::noiseOffset)));
    out.Statement(margin + "      amplitude", slot.Moving(Field::noiseAmplitude));
    out.Statement(margin + "      terms", slot.Moving(Field::noiseTerms));
    // With the inner margin the noise opens 12 blanks in and closes at 9, and the bump opens at 9
    // and closes at 6. With the empty outer margin, each brace closes at the depth where its block
    // opened.
    const std::string_view closingMargin = margin.empty() ? "" : "   ";  // the inner braces stand less far in
    out.Line(closingMargin, "      }");
    out.Line(closingMargin, "   }");
}

// The diffuse value may be a Triple or ready text such as "1 1 1". The closing line is passed
// whole, because the callers indent it differently, and it must hold the brace that ends this
// surface. Finish and noise are repeated from the object; the wave is not.
void WriteInnerSurface(BlockWriter& out, const Slot& slot, const auto& diffuse, std::string_view closing) {
    out.Open("      surface");
    out.Statement("         diffuse", diffuse);
    WriteFinish(out, slot.start(), kInnerMargin);
    WriteNoiseBump(out, slot, kInnerMargin);
    out.Line(closing);
}

// Leaves the texture block open. The caller adds its statements and surfaces and then has to write
// the closing brace.
void OpenCheckerTexture(BlockWriter& out) {
    out.Open("   texture");
    out.Statement("      pattern", "checker");
}

void WriteFloorTexture(BlockWriter& out, const SceneObject& floor) {
    const Triple colour = floor.TripleAt(Field::colorR);
    OpenCheckerTexture(out);
    out.Statement("      scale", floor[Field::gridSize], floor[Field::gridSize], " 0");
    // The two kinds of square get the floor's colour and its complement. These short surfaces hold
    // only a diffuse colour, without finish or bump.
    for (const Triple& diffuse : {colour, Complement(colour)}) {
        out.Line("      surface", out.separator(), "{ diffuse", out.separator(), diffuse, out.terminator(), "}");
    }
    out.Line("   }");
}

// The checker size must not be 0; WriteSurfaceBlock tests that before calling. Unlike the floor's
// grid, both squares get a full inner surface with finish and noise.
void WriteCheckerTexture(BlockWriter& out, const Slot& slot) {
    const SceneObject& object = slot.start();
    OpenCheckerTexture(out);
    out.Statement("      scale", object[Field::checkerSize], object[Field::checkerSize], " 0");
    WriteInnerSurface(out, slot, object.TripleAt(Field::colorR), "      }");
    WriteInnerSurface(out, slot, Complement(object.TripleAt(Field::colorR)), "   }");
    out.Line("   }");
}

// Marble is the checker pattern stretched along one axis, blended and disturbed by noise. It runs
// between the object's colour and white.
void WriteMarbleTexture(BlockWriter& out, const Slot& slot) {
    OpenCheckerTexture(out);
    out.Statement("      scale", "1.6 0 0");
    out.Statement("      blend", "0.7");
    out.OpenNoise("      ");
    out.Statement("         amplitude", "3");
    out.Statement("         terms", "4");
    out.Line("      }");
    WriteInnerSurface(out, slot, slot.start().TripleAt(Field::colorR), "      }");
    WriteInnerSurface(out, slot, "1 1 1", "   }");
    out.Line("   }");
}

void WriteWoodTexture(BlockWriter& out, const Slot& slot) {
    const Triple colour = slot.start().TripleAt(Field::colorR);
    out.Open("   texture");
    out.OpenNoise("      ");
    out.Statement("         scale", "1.1 0.9 1.0");
    out.Statement("         amp", ".2");
    out.Statement("         terms", "3");
    out.Line("      }");
    out.Statement("      pattern", "spherical");
    out.Statement("      scale", "0 1 1");
    out.Statement("      offset", "0 0 1");
    out.Statement("      blend", ".5");
    out.Statement("      radius", ".5");
    out.Statement("      radius", ".2");
    WriteInnerSurface(out, slot, colour, "      }");
    // The second colour is darker and leans to red: 0.8 0.5 0.5 becomes 0.4 0.1 0.1.
    WriteInnerSurface(out, slot, Triple{colour[0] / 2, colour[1] / 5, colour[2] / 5}, "      }");
    out.Line("   }");
}

}  // namespace

Warning WriteSurfaceBlock(BlockWriter& out, const Slot& slot) {
    const SceneObject& object = slot.start();
    const bool floor = object.kind == ObjectKind::Floor;
    out.Open("surface");
    // A floor has no diffuse colour here, because its two colours go into the grid texture below.
    if (!floor) out.Statement("   diffuse", object.TripleAt(Field::colorR));
    WriteFinish(out, object, kOuterMargin);
    WriteWaveBump(out, slot);
    WriteNoiseBump(out, slot, kOuterMargin);
    if (floor) WriteFloorTexture(out, object);
    // Checker wins over marble when both are set. Wood is tested by itself, so it can follow
    // either of them, and a floor can have these textures after its grid.
    if (object.HasTexture(Field::checker)) {
        // By now the surface block is open and partly written. The warning leaves it unclosed, so
        // the text cannot be used after it.
        if (object[Field::checkerSize] == 0) return Message{"Checker Size = 0 Error", "Checker Size Must Not Be Zero"};
        WriteCheckerTexture(out, slot);
    } else if (object.HasTexture(Field::marble)) {
        WriteMarbleTexture(out, slot);
    }
    if (object.HasTexture(Field::wood)) WriteWoodTexture(out, slot);
    out.Line("}");
    return std::nullopt;
}

}  // namespace lumra::compiler
