// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/About.h"

#include "Credits.h"
#include "qt/LabelFit.h"
#include "qt/WindowFrame.h"
#include "ui_About.h"

#include <algorithm>

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TAboutBox>())
{
    ui->setupUi(this);
    ui->Copyright->setText(QStringLiteral(KESTRUM_COPYRIGHT));
    ui->Comments->setText(QStringLiteral(KESTRUM_WRITTEN_BY));
    // The labels grow to show their whole text in whatever font stands in on this system, and the authors keep
    // their distance below a notice that wraps.
    const int gap = ui->Comments->y() - ui->Copyright->geometry().bottom();
    qt::fitLabels(*this, app::aboutWindow());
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
        const QRect workArea = QGuiApplication::primaryScreen()->availableGeometry();
        qt::placeFrame(*this, workArea, workArea);
        placed_ = true;
    }
    // Qt's show() and raise() leave a minimised window minimised.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void TAboutBox::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Some window managers (openbox among them) give every dialog a minimise button whatever it asks for, and
    // take its owner down with it; without a taskbar neither would come back. Minimising closes the window
    // instead, and the main window stays.
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        QTimer::singleShot(0, this, [this] {
            setWindowState(windowState() & ~Qt::WindowMinimized);
            close();
            if (QWidget* owner = parentWidget()) {
                owner->setWindowState(owner->windowState() & ~Qt::WindowMinimized);
                owner->activateWindow();
            }
        });
}

void TAboutBox::OKButtonClick()
{
    close();
}
