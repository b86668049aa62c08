// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/core/CustomParse.h"

TAbstractParse::TAbstractParse() = default;

TAbstractParse::TAbstractParse(QStringList* Source, const QString& Key)
    : SearchKey(Key.toUpper())
    , FSource(Source) {}

// The callback receives a copy of the line and may edit it and set accept. When it accepts, the
// edited text is added to FResults and Matched becomes true. A missing source or callback, or an
// Index out of range, does nothing.
void TAbstractParse::ProcessLine() {
    if (!FSource || !OnScanLine || Index < 0 || Index >= FSource->size())
        return;
    QString line = FSource->at(Index);
    bool accept = false;
    OnScanLine(Index, line, accept);
    if (accept) {
        FResults.append(line);
        Matched = true;
    }
}

void TAbstractParse::Execute() {}

void TAbstractParse::SetStop(bool) {}

// A null List keeps the previous source.
void TAbstractParse::SetSourceAndExecute(QStringList* List) {
    if (List)
        FSource = List;
    Execute();
}

TCustomParse::TCustomParse() = default;

TCustomParse::TCustomParse(QStringList* Source)
    : TAbstractParse(Source, QString()) {}

// Indexes 0 through size − 2 are visited. The size is re-read on every pass, so lines the callback
// inserts extend the scan, but never beyond size + MaxInsertedLines visits. Stop is checked after
// each line.
void TCustomParse::Execute() {
    if (!FSource || FSource->isEmpty())
        return;
    FResults.clear();
    const qsizetype maxVisits = FSource->size() + MaxInsertedLines;
    for (qsizetype i = 0, visits = 0; i < FSource->size() - 1 && visits < maxVisits; ++i, ++visits) {
        Index = int(i);
        ProcessLine();
        if (Stop)
            break;
    }
}

void TCustomParse::SetStop(bool Value) {
    Stop = Value;
}

// Binds the callback to this object's ScanLine, so ProcessLine feeds each line to it.
void TCustomParse::UseScanLine() {
    OnScanLine = [this](int index, QString& line, bool& accept) { ScanLine(index, line, accept); };
}
