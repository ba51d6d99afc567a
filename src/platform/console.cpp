/*
 * Creates the shared memory of a console, or maps the one that a parent process made. The creator
 * puts the descriptor's number into an environment setting, and a program started later reads it
 * back from there. CanInherit is the test to make before asking for an inherited console.
 */
#include "platform/console.h"

#include <sys/mman.h>
#include <sys/stat.h>

#include <cstdlib>
#include <new>
#include <stdexcept>
#include <string>

#include "platform/machine.h"
#include "platform/screen.h"

namespace lumra {
namespace {

constexpr const char* kDescriptorSetting = "LUMRA_CONSOLE";

int InheritedDescriptor() {
    return static_cast<int>(std::strtol(Setting(kDescriptorSetting, "-1").c_str(), nullptr, 10));
}

Descriptor CreateMemory() {
    // Without the close-on-exec flag the descriptor stays open in the programs started from here.
    Descriptor memory(memfd_create("lumra-console", 0));
    if (!memory.IsOpen() || ftruncate(memory.number(), sizeof(Console)) != 0) {
        throw std::runtime_error("cannot create the shared screen");
    }
    return memory;
}

Console* Map(int descriptor) {
    void* memory = mmap(nullptr, sizeof(Console), PROT_READ | PROT_WRITE, MAP_SHARED, descriptor, 0);
    if (memory == MAP_FAILED) throw std::runtime_error("cannot reach the shared screen");
    return static_cast<Console*>(memory);
}

}  // namespace

bool SharedConsole::CanInherit() {
    // The setting may outlive its descriptor, whose number then means some other file.
    struct stat status {};
    // Memory from memfd_create has no link in any folder, which an ordinary file normally has.
    return fstat(InheritedDescriptor(), &status) == 0 && status.st_nlink == 0 && status.st_size == sizeof(Console);
}

SharedConsole::SharedConsole(Origin origin)
    : created_(origin == Origin::New ? CreateMemory() : Descriptor()),
      console_(Map(created_.IsOpen() ? created_.number() : InheritedDescriptor())) {
    // An inherited console is in use already; constructing it again would wipe its screen and
    // events.
    if (origin == Origin::Inherited) return;
    new (console_) Console;
    Screen(console_->video).SetMode(Mode::Text);
    setenv(kDescriptorSetting, std::to_string(created_.number()).c_str(), 1);
}

SharedConsole::~SharedConsole() {
    munmap(console_, sizeof(Console));
    if (created_.IsOpen()) unsetenv(kDescriptorSetting);
}

}  // namespace lumra
