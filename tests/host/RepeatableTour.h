// The checks of a tour that must play the same way every time (a new save, the fixed clock and
// seed): two runs of it on writable folders of their own, compared.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "ScreenTourRun.h"

namespace host_tests {

// Plays the tour on "<tour>-a" and then on "<tour>-b" and expects of them what every repeatable
// tour shows: the first run ends with status 0 (else the test fails and the rest is not
// checked) and logs the steps in their order, the second logs the same, and the first took the
// picture of each mark. Answers the first run, for the checks of the test's own.
ScreenTourRun expectRepeatableTour(const std::string& tour, const std::vector<std::string>& steps,
                                   std::initializer_list<int> marks);

// Plays the tour on "<tour>-first" and then on "<tour>-second" and expects both runs to end with
// status 0 and to log the same from the first lobby on.
void expectTheSameLogFromTheLobby(const std::string& tour);

}  // namespace host_tests
