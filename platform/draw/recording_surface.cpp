#include "platform/draw/recording_surface.h"

namespace draw {

RecordingSurface RecordingSurface::Printer() { return RecordingSurface(kA4WidthTwips, kA4HeightTwips, true); }

const std::vector<Op>& RecordingSurface::Ops() const {
    static const std::vector<Op> kNone;
    if (!JobOpen() || open_.pages.empty()) return kNone;
    return open_.pages.back().ops;
}

std::vector<std::string> RecordingSurface::Texts(const Page& page) {
    std::vector<std::string> out;
    for (const Op& op : page.ops)
        if (op.type == Op::Type::Text) out.push_back(op.text);
    return out;
}

const Op* RecordingSurface::FindText(const Page& page, std::string_view text) {
    for (const Op& op : page.ops)
        if (op.type == Op::Type::Text && op.text == text) return &op;
    return nullptr;
}

void RecordingSurface::Clear() {
    jobs_.clear();
    killed_.clear();
    if (JobOpen()) open_ = Job{{Page{Orientation, {}}}};
}

void RecordingSurface::BeginJob() { open_ = Job{{Page{Orientation, {}}}}; }
void RecordingSurface::EndJob() { jobs_.push_back(std::move(open_)); open_ = Job{}; }
void RecordingSurface::AbortJob() { killed_.push_back(std::move(open_)); open_ = Job{}; }
void RecordingSurface::BeginPage() { open_.pages.push_back(Page{Orientation, {}}); }

Op& RecordingSurface::Add(Op::Type type, const Pen& pen) {
    Op& op = open_.pages.back().ops.emplace_back();
    op.type = type;
    op.color = pen.color;
    op.drawWidth = pen.width;
    op.drawStyle = pen.style;
    return op;
}

void RecordingSurface::DoText(double x, double y, std::string_view text, const Font& font, int32_t color) {
    Op& op = Add(Op::Type::Text, Pen{color, DrawWidth, DrawStyle, DrawMode});
    op.x1 = x;
    op.y1 = y;
    op.text = std::string(text);
    op.font = font;
}

void RecordingSurface::DoLine(double x1, double y1, double x2, double y2, const Pen& pen, LineKind kind,
                              int fillStyle, int32_t fillColor) {
    const Op::Type t = kind == LineKind::Line ? Op::Type::Line : kind == LineKind::Box ? Op::Type::Box
                                                                                      : Op::Type::BoxFill;
    Op& op = Add(t, pen);
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    op.fillStyle = fillStyle;
    op.fillColor = fillColor;
}

void RecordingSurface::DoCircle(double x, double y, double radius, const Pen& pen, int fillStyle, int32_t fillColor) {
    Op& op = Add(Op::Type::Circle, pen);
    op.x1 = x;
    op.y1 = y;
    op.x2 = radius;
    op.fillStyle = fillStyle;
    op.fillColor = fillColor;
}

void RecordingSurface::DoPSet(double x, double y, const Pen& pen) {
    Op& op = Add(Op::Type::PSet, pen);
    op.x1 = x;
    op.y1 = y;
}

void RecordingSurface::DoCls(int32_t) {
    ++clsCount_;
    if (JobOpen()) open_.pages = {Page{Orientation, {}}};
}

}  // namespace draw
