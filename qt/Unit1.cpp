// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/Unit1.h"

#include "qt/Accelerators.h"
#include "qt/ErrorReport.h"
#include "qt/WindowFrame.h"
#include "ui_Unit1.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

using playback::Scenario;
using playback::Speed;

TForm1::TForm1(const std::filesystem::path& executableDir, QWidget* parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::TForm1>())
    , playback_(*this, executableDir)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
        | Qt::WindowCloseButtonHint);
    qt::assignAccelerators(*ui->MainMenu1);
    for (QLabel* label : { ui->Label1, ui->Label2, ui->Label3 })
        label->adjustSize();

    // A coarse timer drifts by several per cent at the fastest speed.
    Timer1.setTimerType(Qt::PreciseTimer);
    Timer1.setInterval(playback::intervalOf(Speed::Medium));

    // Qt presses a focused push button on Enter only inside a dialog.
    for (QPushButton* button : { ui->Button1, ui->Button2, ui->Button3, ui->Button4, ui->Button5, ui->Button6 })
        button->setAutoDefault(true);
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
    connect(ui->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(ui->Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(ui->Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(ui->Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(ui->Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    connect(ui->Button6, &QPushButton::clicked, this, &TForm1::Button6Click);
    connect(&Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);

    // The File items and the pause item run their button's handler directly, so they behave exactly like
    // the button, whatever its enabled state.
    connect(ui->N5, &QAction::triggered, this, &TForm1::Button2Click);
    connect(ui->N6, &QAction::triggered, this, &TForm1::Button1Click);
    connect(ui->N7, &QAction::triggered, this, &TForm1::Button3Click);
    connect(ui->N8, &QAction::triggered, this, &TForm1::Button4Click);
    connect(ui->N9, &QAction::triggered, this, &TForm1::Button5Click);
    connect(ui->N13, &QAction::triggered, this, &TForm1::Button6Click);
    connect(ui->N11, &QAction::triggered, this, &TForm1::N11Click);
    connect(ui->N2, &QAction::triggered, this, &TForm1::N2Click);
    connect(ui->N3, &QAction::triggered, this, &TForm1::N3Click);
    connect(ui->N4, &QAction::triggered, this, &TForm1::N4Click);
    connect(ui->N1, &QAction::triggered, this, &TForm1::N1Click);

    for (QPushButton* button : { ui->Button1, ui->Button2, ui->Button3, ui->Button4, ui->Button5 })
        button->installEventFilter(this);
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
    ui->N2->setChecked(checked == Speed::High);
    ui->N3->setChecked(checked == Speed::Medium);
    ui->N4->setChecked(checked == Speed::Low);
}
