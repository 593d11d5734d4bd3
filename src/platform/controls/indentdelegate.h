// Draws each list item indented by its depth (DepthRole), so that a chain of directories reads as a tree.
#pragma once

#include "platform/controls/namelistmodel.h"

#include <QStyledItemDelegate>

namespace platform {

class IndentDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    // The indent of one level: the width of two spaces in the list's font.
    static int indentOf(const QStyleOptionViewItem &option, const QModelIndex &index);
};

} // namespace platform
