// A compile from its first question to the picture: batch files, then frame by frame the three passes.
#include "compiler/batch_files.h"
#include "compiler/compiler.h"
#include "compiler/scene_text.h"
#include "compiler/status.h"
#include "kit/answer_box.h"
#include "kit/numbers.h"
#include "scene/cell_library.h"

namespace lumra::compiler {
namespace {

// The answers for one compile. The depth stays empty unless the version is "2", and FrameBatchText
// then writes no depth switch.
struct Job {
    std::string name;
    TextOptions options;
    std::string depth;
};

std::string AskDepth(Ui& ui, const std::string& preset) {
    for (;;) {
        std::string answer = AnswerBox(ui, {"Recursive Depth (1-10) ?", 2, preset});
        // The range is tested on the number, but the text is returned as typed. A wrong answer
        // brings the question back with the preset.
        if (NumberValue(answer) >= 1 && NumberValue(answer) <= 10) return answer;
        ui.Beep();
    }
}

Job AskPictureOptions(Compiler& compiler, std::string_view namePrompt) {
    Ui& ui = compiler.ui;
    const Defaults& defaults = compiler.defaults;
    Job job;
    job.name = AnswerBox(ui, {namePrompt, 6, compiler.work.state.sceneName});
    // Checks the name in the form that the files will have, with a frame number at its end, before
    // any file of that name is written.
    RequirePlainName(FrameStem(job.name, 0));
    // Braced initializers run in order, so the user is asked for width, height and aliasing in
    // that sequence.
    job.options = {.version = defaults.version,
                   .viewAngle = defaults.viewAngle,
                   .width = AnswerBox(ui, {"Picture Width ?", 4, defaults.width}),
                   .height = AnswerBox(ui, {"Picture Height ?", 4, defaults.height}),
                   .antialias = AskYesOrNo(ui, "Aliasing (Y/N) ?") ? "adaptive" : "corners"};
    if (defaults.version == "2") job.depth = AskDepth(ui, defaults.depth);
    return job;
}

// The last frame is included: a lastFrame of 2 gives three frame files and three calls. For a
// single picture lastFrame is 0, and the animation file holds one call.
void WriteBatchFiles(Compiler& compiler, const Job& job, int lastFrame) {
    ReplaceFile(kAnimationBatchFile, AnimationBatchText(job.name, lastFrame));
    for (int frame = 0; frame <= lastFrame; ++frame) {
        const std::string stem = FrameStem(job.name, frame);
        ShowFileBox(compiler.ui.screen, stem + ".bat");
        ReplaceFile(stem + ".bat", FrameBatchText(stem, job.depth, compiler.defaults.converterSwitches));
    }
}

// Writes the frames of one compile. The scene is only read, so no failure can leave a cell's objects in it.
class FrameWriter {
public:
    // The compiler, job and status are kept as references, so they must outlive the writer. One
    // writer serves all frames of a compile, which lets the library stay open between them.
    FrameWriter(Compiler& compiler, const Job& job, Status& status)
        : compiler_(compiler), scene_(compiler.work.scene), job_(job), status_(status) {}

    Warning WriteFrame(int frame) {
        status_.ClearFileSize();
        status_.LogMessage("Checking Data For Errors.......");
        // The check comes before the file is touched, so a warning from it leaves an existing
        // scene text of that name as it was.
        if (Warning warning = CheckScene(scene_.startTable)) return warning;
        status_.LogMessage("Data Checked And Passed");

        const std::string stem = FrameStem(job_.name, frame);
        ShowFileBox(compiler_.ui.screen, stem + ".v");
        if (Warning warning = WriteFrameFile(stem + ".v", frame)) return warning;
        status_.LogMessage("File " + stem + " Ready For Raytracing");
        status_.ShowFinished();
        return std::nullopt;
    }

private:
    // However the passes end, the file holds the text as far as it got.
    Warning WriteFrameFile(const std::string& fileName, int frame) {
        // The text buffer is shared by the passes and kept between frames. Assigning the banner
        // drops the previous frame's text, and the passes then append to it.
        text_.assign(Banner(job_.options.version));
        Warning warning;
        // The error is held back so that the file can be written first, and is thrown again
        // afterwards. A warning takes the other way out, as the return value, and skips the passes
        // that remain.
        const std::optional<Error> error = ErrorOf([&] {
            warning = MainPass(frame);
            if (!warning && compiler_.useLibrary) warning = LibraryPass(frame);
            if (!warning) TextPass();
        });
        ReplaceFile(fileName, text_);
        if (error) throw Failure(*error);
        return warning;
    }

    Warning MainPass(int frame) {
        // Reads the steps that Compile wrote before the first frame. The pass holds only a pointer
        // to them, so the table must live until Write returns. A value is its start plus step
        // times frame: 10 with a step of 2.5 is 20 in frame 4.
        const StepTable steps = ReadStepFile();
        return Write({scene_.startTable, &steps, frame});
    }

    Warning LibraryPass(int frame) {
        for (const PlacedCell& placed : scene_.placedCells) {
            if (placed.name.empty()) continue;
            status_.LogMessage("Opening Library :- " + compiler_.libraryName);
            const Triple offset = CellOffset(placed, frame, scene_.frameCount);
            // Opened at the first placed cell that has a name, so a scene without such cells needs
            // no library file.
            if (!library_) library_.emplace(compiler_.libraryName);
            status_.LogMessage("Searching Library For " + placed.name);
            const Cell* cell = library_->Find(placed.name);
            // A name that the library does not hold is passed over without a warning, and the next
            // cell follows.
            if (cell == nullptr) continue;
            status_.LogMessage("Starting Cell :- " + cell->name);
            // A cell's pass has no steps, so its objects do not move by themselves. The offset,
            // worked out for this frame, is what carries the cell along.
            if (Warning warning = Write({.objects = cell->objects, .offset = offset})) return warning;
        }
        return std::nullopt;
    }

    // The link file must be there and whole, although none of its records reaches the output.
    void TextPass() const {
        constexpr int kLinkItems = 20 * 6;
        if (scene_.linkName.empty()) return;
        TextReader link = TextReader::Open(scene_.linkName + ".lnk");
        for (int item = 0; item < kLinkItems; ++item) link.Text();
    }

    // Appends one pass to the text. The size shown after each slot is that of the whole text so
    // far, with the banner and the earlier passes.
    Warning Write(const Pass& pass) {
        const auto log = [this](std::string_view message) { status_.LogMessage(message); };
        const auto slotDone = [this] {
            status_.Spinner();
            status_.ShowFileSize(text_.size());
        };
        return WriteScene(text_, pass, job_.options, {log, slotDone});
    }

    Compiler& compiler_;
    const Scene& scene_;
    const Job& job_;
    Status& status_;
    std::optional<CellLibrary> library_;
    std::string text_;
};

Next Compile(Compiler& compiler, bool animation) {
    Ui& ui = compiler.ui;
    // A single compile writes a default step table too, because MainPass reads the file in either
    // case and would otherwise pick up the steps of an earlier animation.
    WriteStepFile(animation ? StepsOf(compiler.work.scene) : StepTable{});
    const Job job = AskPictureOptions(compiler, animation ? "Compile Anim Filename ?" : "Compile Filename ?");
    // Frame 0 is the starting position and the last frame is included, so a frame count of 10
    // produces 11 frames.
    const int lastFrame = animation ? static_cast<int>(compiler.work.scene.frameCount) : 0;
    WriteBatchFiles(compiler, job, lastFrame);

    DrawViewFrames(ui.screen);
    Status status(ui.screen);
    FrameWriter writer(compiler, job, status);
    for (int frame = 0; frame <= lastFrame; ++frame) {
        if (animation) {
            // The key is looked at only between frames, so Escape never cuts a frame short, and
            // the frames already written stay.
            if (ui.input.PollKey() == kEscape) {
                return ShowWarning(ui, {"Program Interupted By User", "Remaining Frames Will Not Be Created"});
            }
            status.LogMessage("Compiling Frame No :" + NumberText(frame));
        }
        const Warning warning = writer.WriteFrame(frame);
        ui.Beep();
        if (warning) return ShowWarning(ui, *warning);
    }
    // Reached only when no frame gave a warning. Tracing comes before viewing, since the pictures
    // must exist first, and a single picture also goes through the animation batch file.
    if (compiler.autoTrace) ui.CallOnTextScreen(kAnimationBatchFile);
    if (compiler.autoView) ui.CallOnTextScreen(compiler.defaults.viewer);
    return Next::CompilerMenu;
}

}  // namespace

Next CompileSingle(Compiler& compiler) {
    return Compile(compiler, false);
}

Next CompileAnim(Compiler& compiler) {
    return Compile(compiler, true);
}

}  // namespace lumra::compiler
