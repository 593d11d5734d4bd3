// Work that would slow the first frame, put off until a widget has first been painted.
#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace platform {

class FirstPaint : public QObject
{
public:
    // Runs work once, when events are next processed after widget's first paint.
    static void then(QWidget &widget, std::function<void()> work);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    FirstPaint(QWidget &widget, std::function<void()> work);

    std::function<void()> work;
};

} // namespace platform
