// Runs a built program of the project (a tool under test) without a shell and waits for it.
#pragma once

#include <string>
#include <vector>

namespace testing_support {

// Runs `words[0]` with the rest of `words` as its arguments, its standard error written to
// `errorFile`; answers its exit status, or -1 when it did not exit normally.
int runProgram(const std::vector<std::string>& words, const std::string& errorFile);

}  // namespace testing_support
