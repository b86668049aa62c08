// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/core/CustomParse.h"

#include <gtest/gtest.h>

namespace {

// A scanner whose handler the test supplies; it records the lines it was handed.
class ScriptedParse : public TCustomParse {
public:
    // The handler receives the parser itself along with the line's index, the editable line and
    // the accept flag. UseScanLine sends each per-line call of the scan to ScanLine below, so it
    // has to run before the first SetSourceAndExecute.
    explicit ScriptedParse(std::function<void(ScriptedParse&, int, QString&, bool&)> handler)
        : handler_(std::move(handler)) {
        UseScanLine();
    }

    // Holds each line in the order it was handed over, as it read before the handler changed it.
    QStringList visited;

protected:
    void ScanLine(int index, QString& line, bool& accept) override {
        // Recorded before the handler runs, so edits the handler makes to the line do not show up
        // here.
        visited.append(line);
        // A null handler still records every visited line but leaves accept as the scan set it.
        if (handler_)
            handler_(*this, index, line, accept);
    }

private:
    std::function<void(ScriptedParse&, int, QString&, bool&)> handler_;
};

// The pattern of the services' scanners: the constructor installs the handler and runs the whole scan.
class KeyedParse : public TCustomParse {
public:
    // SearchKey is set before the scan starts because ScanLine reads it. Running the scan in the
    // constructor means the results are ready as soon as the object exists.
    KeyedParse(QStringList* source, const QString& key) {
        SearchKey = key.toUpper();
        UseScanLine();
        SetSourceAndExecute(source);
    }

protected:
    // Both sides are upper-cased, so the match ignores case.
    void ScanLine(int, QString& line, bool& accept) override { accept = line.toUpper().contains(SearchKey); }
};

} // namespace

// The final line of the source is never handed to the handler. Four lines give three visits, and
// Index ends at 2, the index of the last line visited.
TEST(CustomParse, VisitsEveryLineButTheLast) {
    QStringList source{"a", "b", "c", "d"};
    ScriptedParse parse(nullptr);
    parse.SetSourceAndExecute(&source);
    EXPECT_EQ(parse.visited, QStringList({"a", "b", "c"}));
    EXPECT_EQ(parse.Index, 2);
}

TEST(CustomParse, EmptyAndOneLineSources) {
    struct Case {
        QStringList source;
        QStringList resultsAfter;
    };
    // An empty source leaves the previous Results in place. A one-line source clears them, and its
    // single line is never visited.
    const Case cases[] = {
        {{}, {"earlier"}}, // nothing to scan: Results are left as they were
        {{"only"}, {}},    // Results cleared, no line handed to the handler
    };
    for (const Case& c : cases) {
        QStringList source = c.source;
        // The first scan accepts only "earlier" because "x" is the last line and is skipped. The
        // Results therefore start as {"earlier"}.
        QStringList first{"earlier", "x"};
        ScriptedParse parse([](ScriptedParse&, int, QString&, bool& accept) { accept = true; });
        parse.SetSourceAndExecute(&first);
        // Cleared so that only the second scan's visits are checked.
        parse.visited.clear();
        parse.SetSourceAndExecute(&source);
        EXPECT_TRUE(parse.visited.isEmpty());
        EXPECT_EQ(parse.GetResults(), c.resultsAfter) << c.source.size() << " lines";
    }
}

// Results keep each accepted line as the handler left it. The caller's list stays as it was.
TEST(CustomParse, AcceptedLinesAreKeptAsTheHandlerLeftThemAndSourceIsUntouched) {
    QStringList source{"<b>Boston</b>", "skip", "<b>Denver</b>", "last"};
    ScriptedParse parse([](ScriptedParse&, int, QString& line, bool& accept) {
        accept = line.startsWith("<b>");
        // The edit happens after accept is decided, and the stripped text is still what gets kept.
        line.remove("<b>").remove("</b>");
    });
    parse.SetSourceAndExecute(&source);
    EXPECT_EQ(parse.GetResults(), QStringList({"Boston", "Denver"}));
    EXPECT_TRUE(parse.Matched);
    EXPECT_EQ(source, QStringList({"<b>Boston</b>", "skip", "<b>Denver</b>", "last"}));
}

// Inserting at index + 1 puts the new line next in the scan. The list grows to four lines, so
// "last", now at index 3, is still the skipped final line.
TEST(CustomParse, AnInsertedLineIsTheNextOneVisited) {
    QStringList source{"split me|tail", "next", "last"};
    ScriptedParse parse([](ScriptedParse& self, int index, QString& line, bool&) {
        if (line.contains('|'))
            self.GetSource()->insert(index + 1, line.section('|', 1));
    });
    parse.SetSourceAndExecute(&source);
    EXPECT_EQ(parse.visited, QStringList({"split me|tail", "tail", "next"}));
}

// SetStop ends the scan once the current handler call returns. The stopping line itself is still
// accepted.
TEST(CustomParse, StopEndsTheScanAfterTheCurrentLine) {
    QStringList source{"a", "stop", "b", "c", "d"};
    ScriptedParse parse([](ScriptedParse& self, int, QString& line, bool& accept) {
        accept = true;
        if (line == "stop")
            self.SetStop(true);
    });
    parse.SetSourceAndExecute(&source);
    EXPECT_EQ(parse.visited, QStringList({"a", "stop"}));
    EXPECT_EQ(parse.GetResults(), QStringList({"a", "stop"}));
}

// Clearing OnScanLine removes the per-line call entirely. The scan still moves through the source
// (Index ends at 1 for three lines), but nothing is accepted and Matched stays false.
TEST(CustomParse, WithoutAHandlerLinesAreVisitedButNothingIsAccepted) {
    QStringList source{"a", "b", "c"};
    ScriptedParse parse(nullptr);
    parse.OnScanLine = nullptr;
    parse.SetSourceAndExecute(&source);
    EXPECT_EQ(parse.Index, 1);
    EXPECT_TRUE(parse.GetResults().isEmpty());
    EXPECT_FALSE(parse.Matched);
}

// A handler that inserts a line on every visit would otherwise never reach the end. The scan caps
// the extra visits at MaxInsertedLines.
TEST(CustomParse, AHandlerThatKeepsInsertingIsBounded) {
    QStringList source{"grow", "last"};
    ScriptedParse parse([](ScriptedParse& self, int index, QString&, bool&) {
        self.GetSource()->insert(index + 1, QStringLiteral("grow"));
    });
    parse.SetSourceAndExecute(&source);
    // Two lines at the start: at most 2 + MaxInsertedLines visits, then the scan ends.
    EXPECT_EQ(parse.visited.size(), 2 + TCustomParse::MaxInsertedLines);
}

// "Flood Watch" and "flood warning" match the upper-cased key. "end" is the final line and is
// never tested. GetSource returns the caller's list pointer itself.
TEST(CustomParse, SearchKeyIsUpperCasedAndTheConstructorScans) {
    QStringList source{"Flood Watch", "Wind Advisory", "flood warning", "end"};
    const KeyedParse parse(&source, "flood");
    EXPECT_EQ(parse.SearchKey, "FLOOD");
    EXPECT_EQ(parse.GetResults(), QStringList({"Flood Watch", "flood warning"}));
    EXPECT_EQ(parse.GetSource(), &source);
}

// Passing nullptr scans the previously given source again, so "a" and "b" are visited twice.
TEST(CustomParse, SetSourceAndExecuteWithoutAListRescansThePreviousSource) {
    QStringList source{"a", "b", "c"};
    ScriptedParse parse(nullptr);
    parse.SetSourceAndExecute(&source);
    parse.SetSourceAndExecute(nullptr);
    EXPECT_EQ(parse.visited, QStringList({"a", "b", "a", "b"}));
}
