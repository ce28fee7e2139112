#pragma once
// A surface that keeps every drawing call as an operation, page by page and job by
// job. Tests assert on it; picture boxes keep their drawing in one, which the view
// replays on screen.
#include <string>
#include <vector>

#include "platform/draw/surface.h"

namespace draw {

struct Op {
    enum class Type { Text, Line, Box, BoxFill, Circle, PSet };
    Type type = Type::Text;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // Text: x1,y1 upper left; Circle: centre, x2 = radius
    std::string text;
    Font font;
    int32_t color = 0;
    int drawWidth = 1;
    int drawStyle = 0;
    int fillStyle = vbFSTransparent;
    int32_t fillColor = 0;
};

struct Page {
    int orientation = vbPRORPortrait;  // the surface's Orientation when the page began
    std::vector<Op> ops;
};

struct Job {
    std::vector<Page> pages;
};

class RecordingSurface : public Surface {
public:
    // A printer: an A4 page whose sides follow Orientation.
    static RecordingSurface Printer();
    // A picture of this client size (or, with printer, a page whose sides follow Orientation).
    RecordingSurface(double width, double height, bool printer = false) : Surface(width, height) {
        swapsOnOrientation = printer;
    }

    const std::vector<Job>& Jobs() const { return jobs_; }    // ended by EndDoc, in order
    const std::vector<Job>& KilledJobs() const { return killed_; }
    // The open job (a picture box's drawing lives here until Cls), or nullptr.
    const Job* OpenJob() const { return JobOpen() ? &open_ : nullptr; }
    // Operations of the open job's current page (empty without an open job).
    const std::vector<Op>& Ops() const;
    int ClsCount() const { return clsCount_; }

    // Texts drawn on a page, in order.
    static std::vector<std::string> Texts(const Page& page);
    // The first text operation with this text on the page, or nullptr.
    static const Op* FindText(const Page& page, std::string_view text);

    void Clear();  // forgets every job

protected:
    void BeginJob() override;
    void EndJob() override;
    void AbortJob() override;
    void BeginPage() override;
    void DoText(double x, double y, std::string_view text, const Font& font, int32_t color) override;
    void DoLine(double x1, double y1, double x2, double y2, const Pen& pen, LineKind kind, int fillStyle,
                int32_t fillColor) override;
    void DoCircle(double x, double y, double radius, const Pen& pen, int fillStyle, int32_t fillColor) override;
    void DoPSet(double x, double y, const Pen& pen) override;
    void DoCls(int32_t backColor) override;

private:
    Op& Add(Op::Type type, const Pen& pen);

    std::vector<Job> jobs_;
    std::vector<Job> killed_;
    Job open_;
    int clsCount_ = 0;
};

}  // namespace draw
