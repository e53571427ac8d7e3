#include "app/picture_motion.h"

#include <QEasingCurve>
#include <QVariantAnimation>

TPictureMotion::TPictureMotion(QObject* parent) : QObject(parent), animation_(new QVariantAnimation(this))
{
    animation_->setStartValue(0.0);
    animation_->setEndValue(1.0);
    animation_->setDuration(DurationMs);
    animation_->setEasingCurve(Easing);
    connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        if (!Running())
            return;
        time_ = value.toDouble();
        emit FrameWanted();
    });
    connect(animation_, &QVariantAnimation::finished, this, &TPictureMotion::Finish);
}

void TPictureMotion::Play(const TMotion& motion)
{
    // A road that is running gives way at once: its end is the state the new
    // one starts from.
    motion_.reset();
    animation_->stop();
    motion_ = motion;
    time_ = 0.0;
    animation_->start();
    emit FrameWanted();
}

void TPictureMotion::Finish()
{
    if (!Running())
        return;
    // Forgotten before the animation stops, so that nothing it says on the
    // way asks for a frame of a road that has ended.
    motion_.reset();
    animation_->stop();
    emit Finished();
}

std::optional<TMatrix> TPictureMotion::FrameMatrix() const
{
    if (!motion_)
        return std::nullopt;
    return motion_->At(time_);
}
