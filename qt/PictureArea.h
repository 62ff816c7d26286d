// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bitmap/BitmapReader.h"

#include <filesystem>

#include <QImage>
#include <QWidget>

namespace qt {

// The picture area: shows one picture unscaled from its top-left corner and takes that picture's size. Pictures
// come through the program's own bitmap reader and are painted straight from its pixels, without a copy.
class PictureArea : public QWidget {
    Q_OBJECT

public:
    explicit PictureArea(QWidget* parent = nullptr);

    // The picture a window shows before anything is loaded: a bitmap among the program's resources.
    void setStartPicture(const QString& resource);
    // Throws, naming the file and the reason, and keeps the picture shown, when the file is not a picture.
    void load(const std::filesystem::path& file);

    const QImage& picture() const { return shown_; }
    QSize sizeHint() const override { return shown_.size(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showDecoded();

    bitmap::BitmapReader reader_;
    QImage shown_;
};

} // namespace qt
