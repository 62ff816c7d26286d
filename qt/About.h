// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include <QDialog>

namespace Ui {
class TAboutBox;
}

// The About window: modeless and created once; closing it only hides it.
class TAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);
    ~TAboutBox() override;

    // Shows the window and brings it to the front: centred in the work area the first time, where it was left
    // after that.
    void present();
    void OKButtonClick();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::TAboutBox> ui;
    bool placed_ = false;
};
