// The pages of the activity centre by notice type: which cells a page holds,
// where they stand and how tall the page is. Cells are added to the page in the
// order they are built; y starts at the page's bottom and grows upward, so the
// first item ends at the top.
//   1 the sign-in page; 6 the seven-day page; 14 the daily recharge; 15 the
//   month cards; 16 the first recharge: one cell at (0, 0), the page as tall as
//   it. 7 exchange rows from the last item to the first, then the strip with
//   the owned count of
//     the first item's price goods ("TL1").
//   8 discount offers from the last to the first, two to a row (the right one
//   does not draw
//     past its edge and stands above its neighbour), then the strip with
//     "24:00" ("TL3"). A row left with one offer still takes its height, so the
//     strip never covers it.
//   10 VIP gift tiers from the last to the first.
//   12, 13 spending tiers at (0, (n - 1 - i) h), the first tier at the top;
//   only the first tier
//     whose bar is below 100 % shows its bar.
//   any other type: nothing, height 0.
// Stateless; GL thread only.
#pragma once

class NoticeInfo;

namespace engine {
class Node;
class ScrollView;
}  // namespace engine

namespace activity_pages {

// Builds the notice's page into `page` with `view` as the cells' scroll view;
// answers the page's height.
float build(const NoticeInfo& notice, engine::Node* page, engine::ScrollView* view);
// Whether the page of the type is refreshed each time it is shown again (the
// spending pages).
[[nodiscard]] bool refreshesOnShow(int noticeType);
// Refills the tiers of a spending page from the save; nothing for another type.
void refresh(int noticeType, engine::Node* page);

}  // namespace activity_pages
