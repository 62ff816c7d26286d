// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/WindowDescription.h"
#include "playback/Playback.h"
#include "playback/PlaybackWindow.h"

#include <filesystem>
#include <memory>

#include <QMainWindow>
#include <QTimer>

namespace Ui {
class TForm1;
}

class QPushButton;

// The main window: picture area, command buttons, heading, status and hint lines, menu, and the
// playback clock. Every handler runs guarded, so a failure is reported and never unwinds into Qt.
class TForm1 : public QMainWindow, private playback::PlaybackWindow {
    Q_OBJECT

public:
    // Frames are read from the Pictures folder inside executableDir.
    explicit TForm1(const std::filesystem::path& executableDir, QWidget* parent = nullptr);
    ~TForm1() override;

    const playback::PlaybackState& playbackState() const { return playback_.state(); }
    const QTimer& clock() const { return Timer1; }

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Timer1Timer();

    void N1Click();
    void N2Click();
    void N3Click();
    void N4Click();
    void N11Click();

signals:
    void aboutRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void showPicture(const std::filesystem::path& file) override;
    bool clockEnabled() const override;
    void setClockEnabled(bool on) override;
    int clockInterval() const override;
    void setClockInterval(int milliseconds) override;
    void setPauseButtonEnabled(bool enabled) override;
    void setPauseMenuItemEnabled(bool enabled) override;
    void setStatusText(std::string_view text) override;
    void setHeadingVisible(bool visible) override;
    void setSpeedChecked(playback::Speed checked) override;

    // Every button and menu item to what it runs, as the windows' description says.
    void connectHandlers();
    void ButtonMouseEnter(const QPushButton& button);
    void ButtonMouseLeave();
    void placeOnDesktop();

    std::unique_ptr<Ui::TForm1> ui;
    QTimer Timer1;
    playback::Playback playback_;
};
