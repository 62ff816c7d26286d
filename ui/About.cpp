// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/About.h"

#include "Credits.h"
#include "ui/WindowFrame.h"
#include "ui_About.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TAboutBox>())
{
    ui->setupUi(this);
    ui->Copyright->setText(QStringLiteral(KESTRUM_COPYRIGHT));
    ui->Comments->setText(QStringLiteral(KESTRUM_WRITTEN_BY));
    // The labels grow to show their whole text in whatever font stands in on this system, and the authors keep
    // their distance below a notice that wraps.
    ui->ProductName->adjustSize();
    ui->Version->adjustSize();
    const int gap = ui->Comments->y() - ui->Copyright->geometry().bottom();
    for (QLabel* wrapped : { ui->Copyright, ui->Comments })
        wrapped->resize(wrapped->width(), wrapped->heightForWidth(wrapped->width()));
    ui->Comments->move(ui->Comments->x(), std::max(ui->Comments->y(), ui->Copyright->geometry().bottom() + gap));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(size());
    // Only the main window's closing ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    connect(ui->OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
}

TAboutBox::~TAboutBox() = default;

void TAboutBox::present()
{
    if (!placed_) {
        create();
        gui::centreFrameIn(*this, QGuiApplication::primaryScreen()->availableGeometry());
        placed_ = true;
    }
    // Qt's show() and raise() leave a minimised window minimised.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void TAboutBox::OKButtonClick()
{
    close();
}
