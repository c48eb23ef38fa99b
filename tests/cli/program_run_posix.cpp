/*
 * Spawns the program with its three standard streams opened on files in the child, then blocks
 * until it ends and turns its wait status into an exit code.
 */
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include "program_run.h"

namespace zalvon::cli::testing {

int RunProgram(const std::string& program, const std::vector<std::string>& args,
               const std::string& inPath, const std::string& outPath, const std::string& errPath) {
    // The array borrows the strings' own buffers, so program and args must outlive the spawn; the
    // null pointer added last marks its end.
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, inPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&files, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t child = 0;
    const int started = posix_spawn(&child, program.c_str(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (started != 0) return -1;
    int status = 0;
    if (waitpid(child, &status, 0) != child) return -1;
    // A child ended by a signal has no exit code and gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace zalvon::cli::testing
