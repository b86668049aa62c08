// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

// One picture of the gallery: a name for its file and the window that shows the controls.
struct Scene {
    QString name;
    std::function<std::unique_ptr<QWidget>()> build;
};

void AddGaugeScenes(std::vector<Scene>& scenes);
void AddLabelScenes(std::vector<Scene>& scenes);
void AddListScenes(std::vector<Scene>& scenes);
void AddPanelScenes(std::vector<Scene>& scenes);
void AddNoticeScenes(std::vector<Scene>& scenes);

// A plain backdrop in the main window's colours that scenes place their controls on.
std::unique_ptr<QWidget> Backdrop(int width, int height, const QColor& color);
