// SPDX-License-Identifier: GPL-3.0-or-later
#include "Outputs.h"

#include <QGuiApplication>
#include <QTextStream>

// artgen BIN_DIR WORK_DIR: draws the artwork and synthesises the sounds. Files the program loads go to
// BIN_DIR; the sources of "Services.rcc" and the contact sheets go to WORK_DIR.
int main(int argc, char** argv) {
    // A build step has no desktop to talk to, whatever the shell it runs in says.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        QTextStream(stderr) << "usage: artgen BIN_DIR WORK_DIR\n";
        return 2;
    }
    const QString& bin = args[1];
    const QString& work = args[2];
    const bool written = artgen::WriteServicesSources(work) && artgen::WriteSounds(bin) &&
                         artgen::WriteServiceImages(bin) && artgen::WriteTwcIconSet(bin) &&
                         artgen::WriteAppIcons(work) && artgen::WriteSheets(work);
    return written ? 0 : 1;
}
