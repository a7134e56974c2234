#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

/*
 * The control kinds a window definition can hold, each a standard Qt widget so that screen
 * readers see exactly what the user sees. Captions are kept as the program writes them (a
 * carriage return between lines) and read back unchanged.
 */
namespace ui {

// Static text: opaque, aligned at the top, broken at blanks within its width and cut at the
// bottom, or, with auto-size, as large as its text with its left and top edges fixed.
class Label : public QLabel
{
    Q_OBJECT
public:
    explicit Label(QWidget* parent, bool autoSize);

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);

    // A heading above a frame without a caption: the frame is announced by the heading's text.
    void setHeads(QWidget* frame);

private:
    QString m_caption;
    bool m_autoSize = false;
    QWidget* m_heads = nullptr;
};

class Frame : public QGroupBox
{
    Q_OBJECT
public:
    explicit Frame(QWidget* parent);

    QString caption() const { return title(); }
    void setCaption(const QString& caption) { setTitle(caption); }
};

// A command button. The one that Enter presses (isDefault(), which the window keeps up to
// date) wears the default frame, drawn as for a dialog's auto-default buttons.
class PushButton : public QPushButton
{
    Q_OBJECT
public:
    explicit PushButton(QWidget* parent);

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);

protected:
    void initStyleOption(QStyleOptionButton* option) const override;

private:
    QString m_caption;
};

// A radio button, exclusive with the other option buttons of its container. Click is raised
// only when the user selects it (mouse, Space or arrow keys), not when it was selected
// already and not when the program sets its value. An arrow key selects the next button of
// the group in its direction, whether the focused one was selected or not.
class OptionButton : public QRadioButton
{
    Q_OBJECT
public:
    explicit OptionButton(QWidget* parent);

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);

    bool value() const { return isChecked(); }
    // Qt will not uncheck the checked button of an auto-exclusive group: drop the
    // exclusivity for the moment of the write, so a group can be left with none selected.
    void setValue(bool selected);

signals:
    void Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void nextCheckState() override;
    // The whole rectangle takes the click, not only the indicator and the caption.
    bool hitButton(const QPoint& pos) const override;

private:
    QString m_caption;
    bool m_picked = false;
};

// An interval timer whose enabled state is whether it runs: enabling starts a fresh full
// interval, enabling a running timer changes nothing, disabling stops it.
class Timer : public QTimer
{
    Q_OBJECT
public:
    explicit Timer(QObject* parent);

    bool enabled() const { return isActive(); }
    void setEnabled(bool on);

    // Linux lets a wait in poll() overrun by a thousandth of its length (a two-hundredth for a
    // niced process): 2.5 ms late on a 2.5 s tick, adding up along a chain of timers. So the
    // event loop is woken once shortly before each tick, and the last wait is a short one.
    int wakeUpLead() const { return 5 + interval() / 100; }
    bool wakeUpPending() const { return m_wakeUp.isActive(); }
    int wakeUpRemainingTime() const { return m_wakeUp.remainingTime(); } // ms; -1 when none is pending

protected:
    // Each tick arms the wake-up for the next one before the handlers run, so that a handler
    // that disables the timer stops the wake-up too.
    void timerEvent(QTimerEvent* event) override;

private:
    void armWakeUp();

    QTimer m_wakeUp;
};

// Shows its embedded picture at the picture's own pixel size, from its top-left corner. On a
// scaled screen it draws from the picture made at twice the size (NAME@2x next to NAME), so
// that the picture stays as sharp as its drawing.
class PictureBox : public QLabel
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent, const QString& resource);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture(qreal scale);

    QString m_resource;
    QPixmap m_scaled; // the picture at m_scale device pixels a pixel, made on first use
    qreal m_scale = 1;
};

} // namespace ui
