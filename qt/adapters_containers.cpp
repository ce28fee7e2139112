// Adapters of frames, tab controls, grids, pictures, images, lines and timers.
#include <algorithm>

#include <QFile>
#include <QHeaderView>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOption>
#include <QTimer>

#include "qt/adapters.h"
#include "qt/form_window.h"
#include "qt/painter_surface.h"
#include "qt/qt_convert.h"

namespace qtview {

// ---------------------------------------------------------------- Frame

namespace {
// A frame as the original draws it: the etched border runs through the middle of the
// caption's line, so the controls the layout puts just below the caption sit inside the
// box (a style's group box draws its border below the caption, across those controls).
class FrameBox : public QGroupBox {
public:
    using QGroupBox::QGroupBox;
    // The y of the border's top line.
    int BorderTop() const { return title().isEmpty() ? 0 : fontMetrics().height() / 2; }

protected:
    // Draws the border as two rectangles offset by one pixel, dark then light, to give an etched
    // edge. With a caption, the top starts at half the font height, so a 16-pixel font puts the
    // border at y 8. The caption's background is then painted over the border.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QStyleOption opt;
        opt.initFrom(this);
        const QFontMetrics fm = fontMetrics();
        // A flat frame (BorderStyle 0) skips the border and draws only the caption.
        if (!isFlat()) {
            const QRect box = rect().adjusted(0, BorderTop(), -1, -1);
            p.setPen(opt.palette.color(QPalette::Dark));
            p.drawRect(box.adjusted(0, 0, -1, -1));
            p.setPen(opt.palette.color(QPalette::Light));
            p.drawRect(box.adjusted(1, 1, 0, 0));
        }
        if (title().isEmpty()) return;
        const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic | Qt::TextSingleLine;
        QRect text = fm.boundingRect(QRect(0, 0, width(), fm.height()), flags, title());
        // Adds 2 pixels of room around the text, but never makes it wider than the frame.
        text.setWidth(std::min(text.width() + 2, width()));
        // A caption as wide as the frame moves left into the indent rather than lose its end.
        text.moveTo(std::clamp(width() - text.width() - 1, 0, 6), 0);
        // Filling with the window colour erases the border lines behind the caption text.
        p.fillRect(text, opt.palette.color(QPalette::Window));
        style()->drawItemText(&p, text.adjusted(1, 0, 0, 0), flags, opt.palette, isEnabled(), title(),
                              QPalette::WindowText);
    }
};
}  // namespace

QWidget* FrameAdapter::Create(QWidget* parent) {
    box_ = new FrameBox(parent);
    return box_;
}

// The base sync runs first, then the caption and border, which the base class does not handle.
void FrameAdapter::SyncAll() {
    ControlAdapter::SyncAll();
    Sync(ui::Prop::Caption);
    Sync(ui::Prop::Border);
}

void FrameAdapter::Sync(ui::Prop p) {
    auto& m = static_cast<ui::Frame&>(*model_);
    switch (p) {
        case ui::Prop::Caption: box_->setTitle(Q(m.Caption())); break;
        case ui::Prop::Border: box_->setFlat(m.BorderStyle() == 0); break;
        default: ControlAdapter::Sync(p);
    }
}

// ---------------------------------------------------------------- SSTab

namespace {
// Lays out the tab bar over the page panel whenever the control is resized.
class TabHost : public QWidget {
public:
    // The layout callback runs on every resize, so the bar and page panel always follow the
    // control's size.
    TabHost(QWidget* parent, std::function<void()> layout) : QWidget(parent), layout_(std::move(layout)) {}
protected:
    void resizeEvent(QResizeEvent*) override { layout_(); }
private:
    std::function<void()> layout_;
};
}  // namespace

QWidget* SSTabAdapter::Create(QWidget* parent) {
    // The host is the control's widget. The bar and page stack are children laid out inside it by
    // LayoutParts.
    host_ = new TabHost(parent, [this] { LayoutParts(); });
    bar_ = new QTabBar(host_);
    bar_->setObjectName(Q(model_->ObjectName() + "_tabs"));
    bar_->setDrawBase(false);
    bar_->setExpanding(false);
    stack_ = new QStackedWidget(host_);
    stack_->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    // An index of -1, which Qt sends when the bar becomes empty, is not passed to the model.
    connect(bar_, &QTabBar::currentChanged, this, [this](int i) {
        if (i >= 0) ForUser([this, i] { M().UserSelectTab(i); });
    });
    Watch(bar_);
    return host_;
}

QWidget* SSTabAdapter::ChildHost(int tab) {
    // An out-of-range tab falls back to page 0. With no pages, QStackedWidget returns null.
    if (tab < 0 || tab >= stack_->count()) tab = 0;
    return stack_->widget(tab);
}

// The page starts below the tab bar, so its origin is shifted down by the bar's hinted height.
QPoint SSTabAdapter::ChildOrigin(int) const { return QPoint(0, bar_->sizeHint().height()); }

void SSTabAdapter::LayoutParts() {
    const int th = bar_->sizeHint().height();
    bar_->setGeometry(0, 0, host_->width(), th);
    // The stack starts one pixel above the bar's bottom so the panel frame meets the tabs. Its
    // height is clamped at 0. For example, a host 300 tall with th = 25 puts the stack at y 24,
    // with height 276.
    stack_->setGeometry(0, th - 1, host_->width(), std::max(0, host_->height() - th + 1));
    // Each page fills the stack below its top frame line: in the example, y 1 with height 275.
    for (int i = 0; i < stack_->count(); ++i) stack_->widget(i)->setGeometry(0, 1, stack_->width(), stack_->height() - 1);
}

void SSTabAdapter::SyncTabs() {
    auto& m = M();
    // New tabs get an empty text and a page named after its index in the stack. The captions are
    // set by the loop below.
    while (bar_->count() < m.Tabs()) {
        bar_->addTab(QString());
        auto* page = new QWidget;
        page->setObjectName(Q(model_->ObjectName() + "_page" + std::to_string(stack_->count())));
        stack_->addWidget(page);
    }
    // Surplus tabs are removed from the end. Each page is deleted later, so child widgets still in
    // use this turn are not destroyed at once.
    while (bar_->count() > m.Tabs()) {
        bar_->removeTab(bar_->count() - 1);
        QWidget* page = stack_->widget(stack_->count() - 1);
        stack_->removeWidget(page);
        page->deleteLater();
    }
    for (int i = 0; i < m.Tabs(); ++i) {
        bar_->setTabText(i, Q(m.TabCaption(i)));
        bar_->setTabEnabled(i, m.TabEnabled(i));
        bar_->setTabVisible(i, m.TabVisible(i));
    }
    // The bar and the stack are set to the model's tab together so the shown page matches the
    // selected tab.
    bar_->setCurrentIndex(m.Tab());
    stack_->setCurrentIndex(m.Tab());
    LayoutParts();
}

void SSTabAdapter::SyncAll() {
    SyncTabs();
    ControlAdapter::SyncAll();
    // This runs after the base sync, so the bar takes whatever font the host has by then.
    bar_->setFont(host_->font());
}

void SSTabAdapter::Sync(ui::Prop p) {
    switch (p) {
        case ui::Prop::Tab:
        case ui::Prop::Tabs:
        case ui::Prop::TabCaption:
        case ui::Prop::TabEnabled:
        case ui::Prop::TabVisible: {
            // Blocking the bar's signals keeps a tab change made by the model from raising
            // currentChanged and coming back as a user selection.
            const QSignalBlocker block(bar_);
            SyncTabs();
            break;
        }
        default: ControlAdapter::Sync(p);
    }
}

// ---------------------------------------------------------------- MSFlexGrid

namespace {
// Unknown values keep the default of left and vertically centred. General alignment puts numeric
// text on the right and other text on the left.
Qt::Alignment FlexAlign(int a, bool numeric) {
    Qt::Alignment h = Qt::AlignLeft, v = Qt::AlignVCenter;
    switch (a) {
        case ui::flexAlignLeftTop: v = Qt::AlignTop; break;
        case ui::flexAlignLeftBottom: v = Qt::AlignBottom; break;
        case ui::flexAlignCenterTop: h = Qt::AlignHCenter; v = Qt::AlignTop; break;
        case ui::flexAlignCenterCenter: h = Qt::AlignHCenter; break;
        case ui::flexAlignCenterBottom: h = Qt::AlignHCenter; v = Qt::AlignBottom; break;
        case ui::flexAlignRightTop: h = Qt::AlignRight; v = Qt::AlignTop; break;
        case ui::flexAlignRightCenter: h = Qt::AlignRight; break;
        case ui::flexAlignRightBottom: h = Qt::AlignRight; v = Qt::AlignBottom; break;
        case ui::flexAlignGeneral: h = numeric ? Qt::AlignRight : Qt::AlignLeft; break;
        default: break;
    }
    return h | v;
}

// A comma is read as a decimal point, so "3,5" counts as numeric. An empty or blank string does
// not.
bool LooksNumeric(const QString& s) {
    bool ok = false;
    QString t = s.trimmed();
    t.replace(',', '.');
    t.toDouble(&ok);
    return ok;
}
}  // namespace

QWidget* GridAdapter::Create(QWidget* parent) {
    table_ = new QTableWidget(parent);
    table_->horizontalHeader()->hide();
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setWordWrap(false);
    table_->horizontalHeader()->setMinimumSectionSize(1);
    table_->verticalHeader()->setMinimumSectionSize(1);
    // The model's row and column are set before UserClick, so its handler sees the clicked cell.
    connect(table_, &QTableWidget::cellClicked, this, [this](int r, int c) {
        ForUser([this, r, c] {
            M().SetRow(r);
            M().SetCol(c);
            model_->UserClick();
        });
    });
    connect(table_, &QTableWidget::cellDoubleClicked, this, [this] {
        // A double-click runs only while the model exists and has a DblClick handler.
        if (model_ && model_->DblClick) RunForUser([this] { model_->DblClick(); });
    });
    return table_;
}

void GridAdapter::Schedule() {
    if (pending_) return;
    pending_ = true;
    // A table is filled cell by cell: gather the changes and show them when idle.
    QTimer::singleShot(0, this, [this] { Flush(); });
}

void GridAdapter::Flush() {
    // Does nothing when no update is pending or the model has gone, so a timer that fires after
    // detaching is harmless.
    if (!pending_ || !model_) return;
    pending_ = false;
    // Signals are blocked while the table is rebuilt so setCurrentCell does not act like a user's
    // click.
    const QSignalBlocker block(table_);
    auto& g = M();
    table_->setRowCount(g.Rows());
    table_->setColumnCount(g.Cols());
    const QColor fixedBack = table_->palette().color(QPalette::Button);
    const QColor fixedText = table_->palette().color(QPalette::ButtonText);
    for (int c = 0; c < g.Cols(); ++c) table_->setColumnWidth(c, Px(g.ColWidth(c)));
    for (int r = 0; r < g.Rows(); ++r) {
        table_->setRowHeight(r, Px(g.RowHeight(r)));
        for (int c = 0; c < g.Cols(); ++c) {
            QTableWidgetItem* item = table_->item(r, c);
            // Items are created once and reused on later flushes. Text is replaced only when it
            // differs.
            if (!item) {
                item = new QTableWidgetItem;
                table_->setItem(r, c, item);
            }
            const QString text = Q(g.TextMatrix(r, c));
            if (item->text() != text) item->setText(text);
            item->setTextAlignment(FlexAlign(g.AlignmentAt(r, c), LooksNumeric(text)));
            // Cells in fixed rows or columns can't be selected and use the button colours. Other
            // cells have their colour data cleared, so they return to the table's defaults.
            const bool fixed = r < g.FixedRows() || c < g.FixedCols();
            item->setFlags(fixed ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (fixed) {
                item->setBackground(fixedBack);
                item->setForeground(fixedText);
            } else {
                item->setData(Qt::BackgroundRole, QVariant());
                item->setData(Qt::ForegroundRole, QVariant());
            }
        }
    }
    // The table's cursor moves only when the model's cursor is outside the fixed area. Otherwise
    // the table keeps its current cell.
    if (g.Row() >= g.FixedRows() && g.Col() >= g.FixedCols()) table_->setCurrentCell(g.Row(), g.Col());
}

void GridAdapter::SyncAll() {
    ControlAdapter::SyncAll();
    // Setting the flag makes Flush run now, synchronously, instead of waiting for idle.
    pending_ = true;
    Flush();
}

void GridAdapter::Sync(ui::Prop p) {
    switch (p) {
        case ui::Prop::GridLayout:
        case ui::Prop::GridCells:
        case ui::Prop::GridCursor: Schedule(); break;
        default: ControlAdapter::Sync(p);
    }
}

// ---------------------------------------------------------------- PictureBox

class PictureWidget : public QFrame {
public:
    // Keeps a backing image of the model's drawing so that each paint only adds the operations
    // recorded since the last one.
    PictureWidget(QWidget* parent, ui::PictureBox& model) : QFrame(parent), model_(&model) {}
    void Detach() { model_ = nullptr; }
    void Invalidate() { full_ = true; update(); }

    // The backing image brought up to date with the model's drawing.
    const QImage& Backing() {
        // After Detach, the last image is returned unchanged.
        if (!model_) return backing_;
        // The size is at least 1 by 1 so the image is never null.
        const QSize size = contentsRect().size().expandedTo(QSize(1, 1));
        const auto& s = model_->Surface();
        const auto& ops = s.Ops();
        // The image is rebuilt when it is invalidated, when its size changes, when the model's Cls
        // count changes, or when the list of operations has shrunk. A rebuild fills the back
        // colour, draws the Picture file at 0,0 and replays everything.
        if (full_ || backing_.size() != size || s.ClsCount() != clsSeen_ || ops.size() < painted_) {
            backing_ = QImage(size, QImage::Format_RGB32);
            backing_.fill(ToQColor(model_->BackColor()));
            if (!model_->Picture().empty()) {
                QImage pic(Q(model_->Picture()));
                if (!pic.isNull()) {
                    QPainter p(&backing_);
                    p.drawImage(0, 0, pic);
                }
            }
            painted_ = 0;
            clsSeen_ = s.ClsCount();
            full_ = false;
        }
        // Only the operations from painted_ onward are replayed at 96 dpi. For example, with 10
        // already painted and 13 recorded, only the last 3 are drawn.
        if (painted_ < ops.size()) {
            QPainter p(&backing_);
            PaintOps(p, PaintScale::ForDpi(96), ops, painted_);
            painted_ = ops.size();
        }
        return backing_;
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        QFrame::paintEvent(e);
        QPainter p(this);
        p.drawImage(contentsRect().topLeft(), Backing());
    }

private:
    ui::PictureBox* model_;
    QImage backing_;
    size_t painted_ = 0;
    // Starts at -1 so the first call rebuilds the image, together with full_.
    int clsSeen_ = -1;
    bool full_ = true;
};

QWidget* PictureBoxAdapter::Create(QWidget* parent) {
    picture_ = new PictureWidget(parent, static_cast<ui::PictureBox&>(*model_));
    return picture_;
}

QWidget* PictureBoxAdapter::ChildHost(int) { return picture_; }

QImage PictureBoxAdapter::Picture() { return picture_->Backing(); }

QPointF PictureBoxAdapter::ToModel(QPoint pos) const {
    // Removes the border's offset so (0,0) is the top-left of the picture's contents, then
    // converts to twips.
    const QPoint p = pos - picture_->contentsRect().topLeft();
    return QPointF(Twips(p.x()), Twips(p.y()));
}

void PictureBoxAdapter::SyncAll() {
    ControlAdapter::SyncAll();
    Sync(ui::Prop::Border);
    picture_->Invalidate();
}

void PictureBoxAdapter::Sync(ui::Prop p) {
    auto& m = static_cast<ui::PictureBox&>(*model_);
    switch (p) {
        // New drawing only needs a repaint, and the backing image adds just the new operations.
        case ui::Prop::Drawing: picture_->update(); break;
        case ui::Prop::Border:
            // BorderStyle 1 gives a sunken panel. The frame changes the contents size, so the
            // image is rebuilt.
            picture_->setFrameStyle(m.BorderStyle() == 1 ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
            picture_->Invalidate();
            break;
        case ui::Prop::Picture:
        case ui::Prop::BackColor:
        case ui::Prop::Repaint: picture_->Invalidate(); break;
        // A new size needs a full rebuild of the backing image.
        case ui::Prop::Geometry:
            ControlAdapter::Sync(p);
            picture_->Invalidate();
            break;
        default: ControlAdapter::Sync(p);
    }
}

// ---------------------------------------------------------------- Image

QWidget* ImageAdapter::Create(QWidget* parent) {
    label_ = new QLabel(parent);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label_;
}

void ImageAdapter::SyncAll() {
    ControlAdapter::SyncAll();
    Sync(ui::Prop::Picture);
}

void ImageAdapter::Sync(ui::Prop p) {
    auto& m = static_cast<ui::Image&>(*model_);
    switch (p) {
        case ui::Prop::Picture:
        case ui::Prop::Style:
            // With Stretch, the picture is scaled to the label. An empty Picture clears the
            // pixmap.
            label_->setScaledContents(m.Stretch());
            label_->setPixmap(m.Picture().empty() ? QPixmap() : QPixmap(Q(m.Picture())));
            break;
        default: ControlAdapter::Sync(p);
    }
}

// ---------------------------------------------------------------- Line

namespace {
class LineWidget : public QWidget {
public:
    // Mouse events pass through to the controls underneath, and no background is painted, so only
    // the line covers them.
    LineWidget(QWidget* parent, ui::Line& model) : QWidget(parent), model_(&model) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }
    ui::Line* model_;
    // The endpoints are in the container's pixels, so this corner is subtracted to draw in the
    // widget's own coordinates.
    QPoint topLeft;  // the widget's corner in the container's pixels
protected:
    void paintEvent(QPaintEvent*) override {
        if (!model_) return;
        QPainter p(this);
        const int w = std::max(1, model_->BorderWidth());
        // BorderStyle 0 draws nothing, 2 is dashed, 3 is dotted, and any other value is solid.
        const Qt::PenStyle style = model_->BorderStyle() == 0 ? Qt::NoPen
                                   : model_->BorderStyle() == 2 ? Qt::DashLine
                                   : model_->BorderStyle() == 3 ? Qt::DotLine
                                                                : Qt::SolidLine;
        p.setPen(QPen(ToQColor(model_->BorderColor()), w, style));
        p.drawLine(QPoint(Px(model_->X1()), Px(model_->Y1())) - topLeft,
                   QPoint(Px(model_->X2()), Px(model_->Y2())) - topLeft);
    }
};
}  // namespace

QWidget* LineAdapter::Create(QWidget* parent) { return new LineWidget(parent, static_cast<ui::Line&>(*model_)); }

QRect LineAdapter::GeometryPx() const {
    auto& l = static_cast<ui::Line&>(*model_);
    // For example, the points (10,10) to (50,10) with width 3 give the rect from (7,7) to (53,13).
    const int pad = std::max(1, l.BorderWidth());
    QRect r = QRect(QPoint(Px(l.X1()), Px(l.Y1())), QPoint(Px(l.X2()), Px(l.Y2()))).normalized();
    return r.adjusted(-pad, -pad, pad, pad);
}

void LineAdapter::SyncAll() {
    ControlAdapter::SyncAll();
    Sync(ui::Prop::Border);
}

void LineAdapter::Sync(ui::Prop p) {
    ControlAdapter::Sync(p);
    // Every property change recomputes the corner and repaints, since any of them may move or
    // restyle the line.
    if (auto* w = static_cast<LineWidget*>(widget_.data())) {
        w->topLeft = GeometryPx().topLeft();
        w->update();
    }
}

void LineAdapter::Detach() {
    // The model pointer is cleared before the base Detach, so a pending paint returns without
    // drawing.
    if (auto* w = static_cast<LineWidget*>(widget_.data())) w->model_ = nullptr;
    ControlAdapter::Detach();
}

void PictureBoxAdapter::Detach() {
    // The picture is detached only while its widget still exists.
    if (picture_ && widget_) picture_->Detach();
    ControlAdapter::Detach();
}

}  // namespace qtview
