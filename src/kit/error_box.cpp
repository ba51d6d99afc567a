/*
 * Turns an error number into two lines of advice that depend on the program that met it, and shows
 * them in a framed box. ErrorMessage first settles the errors that do not concern files, then
 * hands the rest to the printer's or the files' table; a pair without a text of its own ends at
 * Unlisted. HandleError draws the message, waits in the program's own way and wipes the box. It
 * does not end the program: that decision is IsFatal's, which the caller has to ask separately.
 */
#include "kit/error_box.h"

#include "kit/frames.h"
#include "kit/numbers.h"
#include "kit/waits.h"

namespace lumra {
namespace {

using enum Program;

constexpr Box kErrorBox{100, 125, 440, 125};

Message Unlisted() {
    return {"Non-Listed Application Error", "Record The Number And Contact Author"};
}

// Four programs explain an illegal function call as a missing command interpreter; in the others
// it has no special meaning and counts as unlisted.
Message NoInterpreter(Program program) {
    if (program == HelpViewer) return {"Cannot Find COMMAND.COM", "Exit And Reset Path Or Comspec"};
    if (program != Editor && program != AnimationEditor && program != StartScreen) return Unlisted();
    return {"Cannot Find Command.Com", "Exit And Reset Path Or Comspec"};
}

// For the programs that are called from another one, a missing file is reported as a wrong call.
// The default covers those where the user named a file.
Message NoFile(Program program) {
    switch (program) {
        case Compiler: return {"Improper Use Error Or Library Not Found", "Possible Link File Not Found"};
        case LibraryManager: return {"Improper Use Error Or Library Not Found", "Library To Be Called From LumraSCN"};
        case CommandLine: return {"Improper Use Error Or File Not Found", "LumraCLI To Be Called From LumraSCN"};
        case ColourSelector: return {"Improper Use Error", "Colour Selector To Be Called From LumraSCN"};
        case MaterialSelector: return {"Improper Use Error", "Material Selector To Be Called From LumraSCN"};
        case StartScreen: return {"File Not Found Error", "Loading Screen Missing"};
        default: return {"File Not Found Error", "Enter A Valid File Name (*.SCN)"};
    }
}

// Reached when a file ends too early. The name is used for the library manager alone: PARTS gives
// "Rebuild Library PARTS.lib".
Message DamagedFile(Program program, std::string_view libraryName) {
    switch (program) {
        case AnimationEditor: return {"Incorrect Use Error", "LumraANIM Should Be Called From LumraSCN"};
        case LibraryManager: return {"Library Corrupt Error", "Rebuild Library " + std::string(libraryName) + ".lib"};
        default: return {"Wrong Data Type Error", "Only Use Files With Extension '.SCN'"};
    }
}

Message FileMessage(Program program, Error error, std::string_view libraryName) {
    switch (error) {
        case Error::FileNotFound:
        case Error::BadFileName: return NoFile(program);
        case Error::FileAlreadyOpen: return {"File Already Open Error", "Probable Invalid File Name"};
        case Error::DiskFull: return {"Disk Full Error", "Free Up Some Disk Space Before Saving"};
        case Error::InputPastEnd: return DamagedFile(program, libraryName);
        case Error::WriteProtected: return {"Disk Write Protected Error", "Remove The Write Protect Tab"};
        case Error::DiskNotReady:
        case Error::DiskMediaError: return {"Disk Not Ready Error", "Is There A Disk In The Drive ?"};
        case Error::OlderSceneFile:
            // This is a notice and not a failure: the scene has been loaded, and IsFatal lets the
            // editor go on.
            if (program != Editor) return Unlisted();
            return {"Old File Version (Pre v1.2) Has Been Loaded", "On Saving It Will Be Saved In The New Format"};
        default: return Unlisted();
    }
}

// The help viewer has no files; its only device is the printer.
Message PrinterMessage(Error error) {
    switch (error) {
        case Error::DeviceFault:
        case Error::OutOfPaper:
        // The disk numbers are repeated here because in this program they can only concern the
        // printer.
        case Error::DiskNotReady:
        case Error::DiskMediaError: return {"Printer Not Ready Error", "Check Printer And Retry"};
        default: return Unlisted();
    }
}

void WaitForUser(Ui& ui, Program program) {
    switch (program) {
        case HelpViewer:
        case ColourSelector:
        case MaterialSelector:
        case StartScreen: ui.input.WaitKey(); break;
        case LibraryManager: WaitToContinue(ui, EndingButtons::Either); break;
        default: WaitToContinue(ui);
    }
}

}  // namespace

// The program matters as much as the number: OutOfPaper gives the printer message in the help
// viewer but the unlisted one in the editor, since the files' table has no entry for it.
Message ErrorMessage(Program program, Error error, std::string_view libraryName) {
    switch (error) {
        case Error::IllegalFunctionCall: return NoInterpreter(program);
        case Error::SubscriptOutOfRange:
            if (program == Editor || program == StartScreen) return Unlisted();
            return {"Object Out Of Range (1-50) Error", "Valid Object Numbers Are 1 To 50"};
        case Error::DivisionByZero: return {"Internal Division By Zero", "Internal Problem. Contact Quarnby"};
        default: return program == HelpViewer ? PrinterMessage(error) : FileMessage(program, error, libraryName);
    }
}

// The same error can end one program and not another: InputPastEnd is fatal to the library manager
// but not to the compiler. The default makes each error fatal to the material selector and the
// start screen, and would do the same to a program added without a case.
bool IsFatal(Program program, Error error) {
    const bool noFile = error == Error::FileNotFound || error == Error::BadFileName;
    switch (program) {
        case Editor:  // it holds the only copy of unsaved work
        case HelpViewer: return false;
        case Compiler:
        case ColourSelector: return noFile;
        case LibraryManager: return noFile || error == Error::InputPastEnd;
        case AnimationEditor:
        case CommandLine: return IsDiskFault(error);
        default: return true;
    }
}

void HandleError(Ui& ui, Program program, Error error, std::string_view libraryName) {
    const Message message = ErrorMessage(program, error, libraryName);
    // The box is measured in pixels, so graphics mode has to come first. The earlier mode is not
    // restored, and a caller that was showing text must switch back itself.
    ui.screen.Enter(Mode::Graphics);
    DrawFramedBox(ui.screen, kErrorBox);
    ui.screen.SetTextColour(Colour::Yellow);
    // The user sees the enumerator's own value, so renumbering Error would change the numbers on
    // the screen.
    ui.screen.Print({10, 26}, "An Error Has Occurred No>" + NumberItem(static_cast<int>(error)));
    PrintCentred(ui.screen, {12, 40}, message.line1);
    PrintCentred(ui.screen, {14, 40}, message.line2);
    WaitForUser(ui, program);
    ui.screen.SetTextColour(Colour::Grey);
    ui.screen.Fill(kErrorBox, Colour::Grey);
}

}  // namespace lumra
