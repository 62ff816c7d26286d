#include "ui/About.h"

#include "ui/WindowFrame.h"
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
