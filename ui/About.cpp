#include "ui/About.h"

#include "ui_About.h"

#include <QGuiApplication>
#include <QScreen>

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TAboutBox>())
{
    ui->setupUi(this);
    // The labels grow to show their whole text in whatever font stands in on this system.
    ui->ProductName->adjustSize();
    ui->Version->adjustSize();
    for (QLabel* wrapped : { ui->Copyright, ui->Comments })
        wrapped->resize(wrapped->width(), wrapped->heightForWidth(wrapped->width()));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(size());
    // Only the main window's closing ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    connect(ui->OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
}

TAboutBox::~TAboutBox() = default;

void TAboutBox::present()
{
    const bool firstTime = !placed_;
    if (firstTime)
        centreInWorkArea();
    show();
    // The window frame is known only once shown; centre again so the frame, not just the client area, is centred.
    if (firstTime)
        centreInWorkArea();
    placed_ = true;
    // Qt's show() and raise() leave a minimised window minimised.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}

void TAboutBox::centreInWorkArea()
{
    QRect frame = frameGeometry();
    frame.moveCenter(QGuiApplication::primaryScreen()->availableGeometry().center());
    move(frame.topLeft());
}

void TAboutBox::OKButtonClick()
{
    close();
}
