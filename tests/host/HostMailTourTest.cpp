// The mail tour (host/scripts/mail.txt): from the lobby's mail button, the list, a gift pack of
// seven goods opened and claimed, claim all through the rest, a refused and an accepted delete,
// the feedback page (a send without text refused, the number and the text typed, sent once, a
// second send within a minute refused), and back to the lobby; a picture at each step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenTourRun.h"
#include "TourLog.h"
#include "TourPictures.h"

namespace {

TEST(HostMailTourTest, PlaysTheMailboxFromTheLobbyAndBack) {
  const host_tests::ScreenTourRun run = host_tests::playScreenTour("mail", "mail-tour");
  ASSERT_EQ(run.status, 0) << run.log;
  const std::vector<std::string> steps = {
      "screen: MailLayer opened",
      "mail: 6 \"Seven for the road\" shown with 7 goods",
      "mail: 6 claimed",
      "mail: 8 \"Grenade crate\" shown with 1 goods",
      "mail: claim all from 8",
      "mail: 8 claimed",
      "mail: 3 \"A gift for you\" shown with 3 goods",
      "mail: 3 claimed",
      "mail: 2 claimed",
      "mail: 1 claimed",
      "mail: 5 claimed",
      "mail: no mail with goods is left; claim all ends",
      "mail: the newest mail is not deleted: unread or carrying goods",
      "mail: 7 \"A word from the front\" shown with 0 goods",
      "mail: 7 deleted",
      "mail: the feedback is refused",
      "host: type 5551234",
      "host: type Splendid",
      "server request addAdvice.action#{\"contentDetail\":\"Splendid\",\"giftId\":0,"
      "\"contact\":\"5551234\",\"id\":0}",
      "mail: the feedback is sent",
      "mail: the feedback is refused",
      "host: scene MainLayer"};
  host_tests::expectStepsInOrder(run.log, steps);
  const std::size_t sent = run.log.find("server request addAdvice");
  EXPECT_EQ(run.log.find("server request addAdvice", sent + 1), std::string::npos) << "sent once";
  // A picture at each of the tour's marks: the list, the seven goods, the claim, claim all on
  // its first and second mail and at its end, the refused delete, the empty mail, the delete,
  // the feedback page, the send without text, the number typed, the page filled in, the thanks,
  // the second send refused and the lobby.
  host_tests::expectMarkPictures(run.snapshots, {420, 445, 465, 490, 505, 555, 570, 612, 655, 692,
                                                 712, 855, 905, 932, 1072, 1110});
}

}  // namespace
