// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/Unit1.h"

#include "app/RunCommand.h"
#include "qt/Accelerators.h"
#include "qt/ErrorReport.h"
#include "qt/LabelFit.h"
#include "qt/WindowFrame.h"
#include "ui_Unit1.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

using playback::Scenario;
using playback::Speed;

namespace {

QString nameOf(std::string_view name)
{
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

} // namespace

TForm1::TForm1(const std::filesystem::path& executableDir, QWidget* parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::TForm1>())
    , playback_(*this, executableDir)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
        | Qt::WindowCloseButtonHint);
    qt::assignAccelerators(*ui->MainMenu1);
    qt::fitLabels(*this, app::mainWindow());

    // A coarse timer drifts by several per cent at the fastest speed.
    Timer1.setTimerType(Qt::PreciseTimer);
    Timer1.setInterval(playback::intervalOf(playback::defaultSpeed()));

    // Qt presses a focused push button on Enter only inside a dialog.
    for (const app::Control& control : app::mainWindow().controls)
        if (control.kind == app::ControlKind::Button)
            findChild<QPushButton*>(nameOf(control.name))->setAutoDefault(true);
    // Qt shows the focus mark only after the first focus change by keyboard.
    setAttribute(Qt::WA_KeyboardFocusChange);

    connectHandlers();
    adjustSize();
    setFixedSize(size());
    placeOnDesktop();
}

TForm1::~TForm1() = default;

void TForm1::connectHandlers()
{
    connect(&Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    const app::WindowDescription& window = app::mainWindow();
    for (const app::Control& control : window.controls) {
        auto* button = findChild<QPushButton*>(nameOf(control.name));
        if (control.command)
            connect(button, &QPushButton::clicked, this,
                [this, command = *control.command] { app::runCommand(*this, command); });
        if (!control.hint.empty())
            button->installEventFilter(this);
    }
    for (const app::Menu& menu : window.menus)
        for (const app::MenuItem& item : menu.items)
            if (item.command)
                connect(findChild<QAction*>(nameOf(item.name)), &QAction::triggered, this,
                    [this, command = *item.command] { app::runCommand(*this, command); });
}

void TForm1::placeOnDesktop()
{
    // Centred on all monitors together, kept within their work area.
    const QScreen* screen = QGuiApplication::primaryScreen();
    create();
    qt::placeFrame(*this, screen->virtualGeometry(), screen->availableVirtualGeometry());
}

void TForm1::Button1Click()
{
    qt::guarded([this] { playback_.start(Scenario::Normal); });
}

void TForm1::Button2Click()
{
    qt::guarded([this] { playback_.stopCommand(); });
}

void TForm1::Button3Click()
{
    qt::guarded([this] { playback_.start(Scenario::CoverEjection); });
}

void TForm1::Button4Click()
{
    qt::guarded([this] { playback_.start(Scenario::RotorExit); });
}

void TForm1::Button5Click()
{
    qt::guarded([this] { playback_.start(Scenario::ShowAll); });
}

void TForm1::Button6Click()
{
    qt::guarded([this] { playback_.pauseResume(); });
}

void TForm1::Timer1Timer()
{
    // Qt never delivers a timer's tick while its previous tick is still running, so while the report
    // for a failed frame is open, no further tick of this clock can open a second one.
    qt::guarded([this] { playback_.tick(); });
}

void TForm1::N1Click()
{
    emit aboutRequested();
}

void TForm1::N2Click()
{
    qt::guarded([this] { playback_.setSpeed(Speed::High); });
}

void TForm1::N3Click()
{
    qt::guarded([this] { playback_.setSpeed(Speed::Medium); });
}

void TForm1::N4Click()
{
    qt::guarded([this] { playback_.setSpeed(Speed::Low); });
}

void TForm1::N11Click()
{
    close();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter)
        ButtonMouseEnter(*static_cast<QPushButton*>(watched));
    else if (event->type() == QEvent::Leave)
        ButtonMouseLeave();
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::ButtonMouseEnter(const QPushButton& button)
{
    ui->Label3->setText(button.property("hint").toString());
    ui->Label3->adjustSize();
}

void TForm1::ButtonMouseLeave()
{
    ui->Label3->clear();
    ui->Label3->adjustSize();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // The main window's closing ends the program, even with the About window still open.
    Timer1.stop();
    event->accept();
    QCoreApplication::quit();
}

void TForm1::showPicture(const std::filesystem::path& file)
{
    ui->Image1->load(file);
}

bool TForm1::clockEnabled() const
{
    return Timer1.isActive();
}

void TForm1::setClockEnabled(bool on)
{
    // Switching on a running clock must not restart its countdown.
    if (!on)
        Timer1.stop();
    else if (!Timer1.isActive())
        Timer1.start();
}

int TForm1::clockInterval() const
{
    return Timer1.interval();
}

void TForm1::setClockInterval(int milliseconds)
{
    Timer1.setInterval(milliseconds);
}

void TForm1::setPauseButtonEnabled(bool enabled)
{
    ui->Button6->setEnabled(enabled);
}

void TForm1::setPauseMenuItemEnabled(bool enabled)
{
    ui->N13->setEnabled(enabled);
}

void TForm1::setStatusText(std::string_view text)
{
    ui->Label2->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    ui->Label2->adjustSize();
}

void TForm1::setHeadingVisible(bool visible)
{
    ui->Label1->setVisible(visible);
}

void TForm1::setSpeedChecked(Speed checked)
{
    for (const app::Menu& menu : app::mainWindow().menus)
        for (const app::MenuItem& item : menu.items)
            if (const std::optional<Speed> speed = item.command ? playback::speedOf(*item.command) : std::nullopt)
                findChild<QAction*>(nameOf(item.name))->setChecked(*speed == checked);
}
