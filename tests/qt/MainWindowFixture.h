// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/WindowDescription.h"
#include "qt/PictureArea.h"
#include "qt/Unit1.h"
#include "support/qt/FrameFolder.h"

#include <memory>

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QString>

// What the windows' description says, in Qt's terms: the tests compare the windows with it rather than repeat it.
QRect rectangleOf(const app::Control& control);
QString qtext(std::string_view utf8);

// A main window reading its frames from a temporary folder, with lookups of its controls by their names.
struct MainWindowFixture {
    MainWindowFixture();

    QPushButton* button(const char* name) const;
    QAction* action(const char* name) const;
    QLabel* label(const char* name) const;
    qt::PictureArea* picture() const;

    // The frame whose colour fills the picture area, or -1 for anything else (the start picture).
    int shownFrame() const;

    QtFrameFolder frames;
    std::unique_ptr<TForm1> form;
};
