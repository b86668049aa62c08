// SPDX-License-Identifier: GPL-3.0-or-later
#include "GalleryArt.h"
#include "Scenes.h"

#include "controls/CheckList.h"
#include "controls/Colors.h"
#include "controls/StripedList.h"

namespace {

std::unique_ptr<QWidget> Lists() {
    // Static, so the image list whose address SetImageList receives below still exists when main
    // renders the panel after this function has returned.
    static const TImageList glyphs = GalleryArt::RowImages();
    auto panel = Backdrop(560, 230, clr::Navy);

    // The advisory list: plain striped rows, one selected.
    auto* advisories = new TclListBox(panel.get());
    advisories->setObjectName("clbAdvisories");
    advisories->SetItems({"Winter Storm Warning", "Wind Advisory", "Coastal Flood Statement",
                          "Hazardous Weather Outlook", "Special Weather Statement", "Freeze Watch"});
    // Index 1 selects the second row, "Wind Advisory".
    advisories->SetItemIndex(1);
    advisories->setGeometry(12, 12, 200, 100);

    // Location results: name=value items whose values pick the row pictures.
    auto* places = new TclListBox(panel.get());
    places->setObjectName("clLocations");
    places->SetImageList(&glyphs);
    // Each item is "name=value": "Boston, MA=0" uses picture 0 and "Brookline, MA=4" uses picture
    // 4 of glyphs.
    places->SetItems(
        {"Boston, MA=0", "Cambridge, MA=1", "Somerville, MA=2", "Quincy, MA=3", "Brookline, MA=4"});
    places->setGeometry(12, 120, 200, 96);

    // The advisory types of the setup dialog: header rows with radio groups below them.
    auto* types = new TclCheckListBox(panel.get());
    types->setObjectName("clbTypes");
    types->SetItems({"Warnings", "Tornado Warning", "Severe Thunderstorm Warning", "Flash Flood Warning",
                     "Watches", "Tornado Watch", "Winter Storm Watch", "Statements",
                     "Special Weather Statement"});
    types->SetHeaderGroups(true);
    // Rows 0, 4 and 7 ("Warnings", "Watches", "Statements") become headers; the rows between them
    // are their groups.
    for (int row : {0, 4, 7})
        types->SetHeader(row, true);
    // Together these show each row state: Tornado Warning (1) and Tornado Watch (5) checked,
    // Special Weather Statement (8) partly checked, and Flash Flood Warning (3) disabled.
    types->SetChecked(1, true);
    types->SetChecked(5, true);
    types->SetState(8, Qt::PartiallyChecked);
    types->SetItemEnabled(3, false);
    // Selects "Severe Thunderstorm Warning".
    types->SetItemIndex(2);
    types->setGeometry(228, 12, 320, 204);
    return panel;
}

} // namespace

void AddListScenes(std::vector<Scene>& scenes) {
    scenes.push_back({"lists", Lists});
}
