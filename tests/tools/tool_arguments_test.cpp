// Every program of tools/ as a process: --help prints its usage to standard output and
// exits with 0, an unknown option is refused on standard error with exit code 2, and
// neither writes a file (the contact sheet once drew a picture named "--help").
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct ToolRun {
    int exitCode = -1;
    std::string out, err;
    std::vector<std::string> filesWritten;  // in the directory the tool was started in
};

std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Starts the program in an empty directory, with standard input empty.
ToolRun runTool(const char* program, const std::vector<std::string>& arguments) {
    std::string base = (fs::temp_directory_path() / "tool_run_XXXXXX").string();
    if (mkdtemp(base.data()) == nullptr) {
        ADD_FAILURE() << "no temporary directory";
        return {};
    }
    const fs::path work = fs::path(base) / "work";
    fs::create_directory(work);
    const fs::path out = fs::path(base) / "out";
    const fs::path err = fs::path(base) / "err";
    const pid_t child = fork();
    if (child == 0) {
        const int in = open("/dev/null", O_RDONLY);
        const int outFile = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int errFile = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (in < 0 || outFile < 0 || errFile < 0 || chdir(work.c_str()) != 0 || dup2(in, 0) < 0 ||
            dup2(outFile, 1) < 0 || dup2(errFile, 2) < 0) {
            _exit(126);
        }
        std::vector<char*> argv{const_cast<char*>(program)};
        for (const std::string& a : arguments) {
            argv.push_back(const_cast<char*>(a.c_str()));
        }
        argv.push_back(nullptr);
        execv(program, argv.data());
        _exit(127);
    }
    ToolRun run;
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) {
        ADD_FAILURE() << "cannot start " << program;
    } else if (WIFEXITED(status)) {
        run.exitCode = WEXITSTATUS(status);
    }
    run.out = contents(out);
    run.err = contents(err);
    for (const fs::directory_entry& entry : fs::directory_iterator(work)) {
        run.filesWritten.push_back(entry.path().filename().string());
    }
    fs::remove_all(base);
    return run;
}

struct Case {
    const char* program;
    std::vector<std::string> arguments;
    int exitCode;
    const char* out;  // the whole standard output, or nullptr where only `usage` counts
    const char* err;  // a part of standard error; "" for none at all
};

TEST(ToolArguments, HelpAndUnknownOptions) {
    const char* const calc = ORBILUX_CALC;
    std::vector<Case> cases = {
        {calc, {"--help"}, 0, nullptr, ""},
        {calc, {"-h", "X"}, 0, nullptr, ""},
        {calc, {"--frobnicate", "X"}, 2, "", "orbilux-calc: unknown option --frobnicate\nusage"},
        {calc, {"X", "-z"}, 2, "", "orbilux-calc: unknown option -z\nusage"},
        {calc, {"-x"}, 2, "", "orbilux-calc: -x needs a number\nusage"},
        // Formulas that begin with dashes are no options, nor is anything behind "--".
        {calc, {"-x", "3", "-X^2", "--2"}, 0, "-9\t0\n2\t0\n", ""},
        {calc, {"--", "-h", "--help"}, 0, "0\t1\n0\t1\n", ""},
        {calc, {}, 0, "", ""},
    };
#ifdef ORBILUX_CONTACT_SHEET
    const char* const sheet = ORBILUX_CONTACT_SHEET;
    cases.insert(
        cases.end(),
        {
            {sheet, {"--help"}, 0, nullptr, ""},
            {sheet, {"-h"}, 0, nullptr, ""},
            {sheet,
             {"--frobnicate", "sheet.png"},
             2,
             "",
             "orbilux-contact-sheet: unknown option --frobnicate\nusage"},
            {sheet, {"sheet.png", "-p"}, 2, "", "orbilux-contact-sheet: unknown option -p\nusage"},
            {sheet, {}, 2, "", "usage"},
            {sheet, {"a.png", "b", "c"}, 2, "", "usage"},
        });
#endif
    for (const Case& c : cases) {
        std::string shown = c.program;
        for (const std::string& a : c.arguments) {
            shown += " " + a;
        }
        SCOPED_TRACE(shown);
        const ToolRun run = runTool(c.program, c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        if (c.out != nullptr) {
            EXPECT_EQ(run.out, c.out);
        } else {
            EXPECT_EQ(run.out.rfind("usage: ", 0), 0u) << run.out;
        }
        if (*c.err == '\0') {
            EXPECT_EQ(run.err, "");
        } else {
            EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
        }
        EXPECT_TRUE(run.filesWritten.empty()) << run.filesWritten.front();
    }
}

}  // namespace
