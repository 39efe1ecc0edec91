/*
 * Runs a program as a child process, waits for its end and gives back its exit code and what it
 * printed. The output goes through a file in a temporary folder, so a child that prints a lot
 * never waits for a reader.
 */
#include "tests/support/program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/files.h"
#include "tests/support/places.h"

namespace Testing {

Outcome RunProgram(std::vector<std::string> command) {
    std::vector<char*> arguments;
    // These point into `command`, which has to stay unchanged until the child is started.
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    const TemporaryFolder folder;
    const std::string output = folder / "output";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT, 0600);
    // Comes after the line above, so that standard error joins the file and not the old standard
    // output.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error(command[0] + " cannot be run");

    int status = 0;
    waitpid(child, &status, 0);
    // An exit with 3 gives 3, and an end by signal 6 gives -6.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status), Platform::ReadWholeFile(output).value_or("")};
}

Outcome RunGunship(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), ProgramPath());
    return RunProgram(std::move(arguments));
}

}  // namespace Testing
