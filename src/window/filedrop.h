// Files and directories dragged onto the window: which one a drop hands over, decided from the drag's data alone.
#pragma once

#include <QObject>
#include <QString>

class QMimeData;
class QWidget;

class FileDrop : public QObject
{
    Q_OBJECT

public:
    // Takes the drags and drops that reach window.
    explicit FileDrop(QWidget *window);

    // The path a drop of data hands over: its first local file or directory (absolute, its exact
    // bytes); empty when it holds none (text, remote addresses), which the window refuses.
    static QString pathOf(const QMimeData &data);

signals:
    // A local file or directory was dropped, to be opened in the navigator or shown.
    void Dropped(const QString &path);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *window;
};
