// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// A line scanner for HTML pages without a stable structure. The page is a list of text lines; a per-line
// handler looks at each line in turn, may rewrite its own copy of it, may accept it into Results, may read
// neighbouring lines or insert lines after the current one, and may stop the scan.
using TScanLineEvent = std::function<void(int Index, QString& Line, bool& Accept)>;

class TAbstractParse {
public:
    TAbstractParse();
    TAbstractParse(QStringList* Source, const QString& Key);
    virtual ~TAbstractParse() = default;

    TAbstractParse(const TAbstractParse&) = delete;
    TAbstractParse& operator=(const TAbstractParse&) = delete;

    int Index = 0;     // the line being handled
    QString SearchKey; // upper-cased key for the subclass's own use
    bool Matched = false;
    TScanLineEvent OnScanLine;

    // Hands Source[Index] to the handler; an accepted line (as the handler left it) joins Results. The
    // handler's changes never reach Source.
    virtual void ProcessLine();
    virtual void Execute();
    virtual void SetStop(bool Value);

    QStringList* GetSource() const { return FSource; }
    const QStringList& GetResults() const { return FResults; }
    // Makes List the source when given, then scans.
    void SetSourceAndExecute(QStringList* List);

protected:
    QStringList* FSource = nullptr; // not owned
    QStringList FResults;
};

// The scan loop: every line but the last is handed to ScanLine, in order. The count is re-read on every pass,
// so lines the handler inserts after the current one are visited in turn. A handler that keeps inserting is
// bounded: one scan visits at most the lines the source held at the start plus MaxInsertedLines more, then it
// ends as if Stop had been set.
class TCustomParse : public TAbstractParse {
public:
    static constexpr int MaxInsertedLines = 100000;

    TCustomParse();
    explicit TCustomParse(QStringList* Source);

    bool Stop = false;

    void Execute() override;
    void SetStop(bool Value) override;

protected:
    // The subclass's handler. A subclass constructor installs it and scans:
    //   OnScanLine = [this](int i, QString& l, bool& a) { ScanLine(i, l, a); }; SetSourceAndExecute(source);
    virtual void ScanLine(int Index, QString& Line, bool& Accept) = 0;
    // Installs ScanLine as the handler.
    void UseScanLine();
};
