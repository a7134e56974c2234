#include "controls.h"
#include "units.h"

#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionButton>
#include <QTimerEvent>

#include <utility>

namespace ui {

Label::Label(QWidget* parent, bool autoSize) : QLabel(parent), m_autoSize(autoSize)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(!autoSize);
    setAutoFillBackground(true);
    setMargin(0);
    setIndent(0);
}

void Label::setCaption(const QString& caption)
{
    m_caption = caption;
    setText(displayed(caption));
    setAccessibleName(text());
    if (m_heads)
        m_heads->setAccessibleName(text().simplified());
    if (m_autoSize)
        resize(sizeHint());
}

void Label::setHeads(QWidget* frame)
{
    m_heads = frame;
    m_heads->setAccessibleName(text().simplified());
}

Frame::Frame(QWidget* parent) : QGroupBox(parent) {}

PushButton::PushButton(QWidget* parent) : QPushButton(parent)
{
    setAutoDefault(false);
}

void PushButton::setCaption(const QString& caption)
{
    m_caption = caption;
    setText(displayed(caption));
}

void PushButton::initStyleOption(QStyleOptionButton* option) const
{
    QPushButton::initStyleOption(option);
    // Qt's styles draw the default frame only where an auto-default button (a dialog's) leaves
    // room for it around its bevel. Only the framed button is marked so: the others keep their
    // full-size bevel.
    if (isDefault())
        option->features |= QStyleOptionButton::AutoDefaultButton;
}

OptionButton::OptionButton(QWidget* parent) : QRadioButton(parent)
{
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (std::exchange(m_picked, false))
            emit Click();
    });
}

void OptionButton::setCaption(const QString& caption)
{
    m_caption = caption;
    setText(displayed(caption));
}

void OptionButton::setValue(bool selected)
{
    if (selected || !isChecked()) {
        setChecked(selected);
        return;
    }
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
}

void OptionButton::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        break;
    default:
        QRadioButton::keyPressEvent(event);
        return;
    }
    // Qt picks the neighbour in the key's direction and moves the focus there, but clicks it
    // only when the button left was selected. The selection follows the focus from an
    // unselected one too, and that move is a click as well: its handler runs. (After Qt's own
    // click the handler may have moved the selection on; that stands.)
    const bool qtClicks = isChecked();
    QRadioButton::keyPressEvent(event);
    auto* next = qobject_cast<OptionButton*>(window()->focusWidget());
    if (!qtClicks && next && next != this && next->parentWidget() == parentWidget() && !next->isChecked())
        next->click();
}

void OptionButton::nextCheckState()
{
    // Called by a user's click only when the click changes the state: the button was not
    // selected and becomes so.
    m_picked = !isChecked();
    QRadioButton::nextCheckState();
}

bool OptionButton::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}

Timer::Timer(QObject* parent) : QTimer(parent)
{
    setTimerType(Qt::PreciseTimer);
    m_wakeUp.setTimerType(Qt::PreciseTimer);
    m_wakeUp.setSingleShot(true);
}

void Timer::setEnabled(bool on)
{
    if (!on) {
        stop();
        m_wakeUp.stop();
    } else if (!isActive()) {
        start();
        armWakeUp();
    }
}

void Timer::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == timerId())
        armWakeUp();
    QTimer::timerEvent(event);
}

void Timer::armWakeUp()
{
    if (isActive() && interval() > wakeUpLead())
        m_wakeUp.start(interval() - wakeUpLead());
}

PictureBox::PictureBox(QWidget* parent, const QString& resource) : QLabel(parent), m_resource(resource)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setScaledContents(false);
    setMargin(0);
    setPixmap(QPixmap(resource));
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The scale of what is painted into: the screen's, or that of a grab or a render.
    painter.drawPixmap(0, 0, picture(painter.paintEngine()->paintDevice()->devicePixelRatioF()));
}

QPixmap PictureBox::picture(qreal scale)
{
    if (scale <= 1)
        return pixmap();
    if (m_scaled.isNull() || m_scale != scale) {
        const QFileInfo file(m_resource);
        QImage dense(file.path() + QLatin1Char('/') + file.completeBaseName() + QStringLiteral("@2x.") + file.suffix());
        if (dense.isNull())
            return pixmap();
        const QSize size = (QSizeF(pixmap().size()) * scale).toSize();
        if (dense.size() != size)
            dense = dense.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_scaled = QPixmap::fromImage(dense);
        m_scaled.setDevicePixelRatio(scale);
        m_scale = scale;
    }
    return m_scaled;
}

} // namespace ui
