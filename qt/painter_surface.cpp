#include "qt/painter_surface.h"

#include <QDateTime>
#include <QDir>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "frame/mod01.h"
#include "platform/file/system_reason.h"
#include "platform/vb/vb_error.h"
#include "qt/pdf_job_file.h"
#include "qt/qt_convert.h"

namespace qtview {

const char* const kPdfPrinterName = "PDF";

namespace {

std::atomic<bool> painterFailure{false};
std::atomic<void (*)(const std::string&)> jobNameTried{nullptr};

Qt::PenStyle PenStyleOf(int drawStyle) {
    switch (drawStyle) {
        case draw::vbDash: return Qt::DashLine;
        case draw::vbDot: return Qt::DotLine;
        case draw::vbDashDot: return Qt::DashDotLine;
        case draw::vbDashDotDot: return Qt::DashDotDotLine;
        case draw::vbInvisible: return Qt::NoPen;
        default: return Qt::SolidLine;
    }
}

// The steps of the dashed styles, in steps of PaintScale::dash (Qt's own patterns).
QList<qreal> DashStepsOf(int drawStyle) {
    switch (drawStyle) {
        case draw::vbDash: return {4, 2};
        case draw::vbDot: return {1, 2};
        case draw::vbDashDot: return {4, 2, 1, 2};
        case draw::vbDashDotDot: return {4, 2, 1, 2, 1, 2};
        default: return {};
    }
}

QPen PenOf(const PaintScale& s, int32_t color, int drawWidth, int drawStyle) {
    const double w = std::max(1.0, std::max(1, drawWidth) * s.pen);
    QPen pen(ToQColor(color), w, PenStyleOf(drawStyle), w > 1.5 ? Qt::RoundCap : Qt::SquareCap,
             w > 1.5 ? Qt::RoundJoin : Qt::MiterJoin);
    // Qt counts the steps in pen widths: a pen thinner than a step has them stretched.
    const double k = s.dash / w;
    if (QList<qreal> steps = DashStepsOf(drawStyle); !steps.isEmpty() && k > 1) {
        for (qreal& step : steps) step *= k;
        pen.setDashPattern(steps);
    }
    return pen;
}

}  // namespace

void PaintText(QPainter& p, const PaintScale& s, double x, double y, std::string_view text, const draw::Font& font,
               int32_t color) {
    // The printouts place their texts by the measure of the paper (QtTextMeasurer, one dot
    // a twip). A device that sets the font at its own size in whole pixels (a screen's
    // 8 pt is 11 pixels instead of 10.67) would print every text a few per cent wider or
    // narrower than placed, up to the rule beside it: so the text is laid out in twips and
    // scaled to the device, as wide on the screen as on the paper.
    QFont f = ToQFont(font);
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(f.pointSizeF() * 20))));
    p.save();
    p.translate(x * s.x, y * s.y);
    p.scale(s.x, s.y);
    p.setFont(f);
    p.setPen(ToQColor(color));
    const QFontMetricsF m(f);
    const QString all = FromCrLf(std::string(text));
    double py = 0;
    for (const QString& line : all.split(QChar('\n'))) {
        p.drawText(QPointF(0, py + m.ascent()), line);
        py += m.height();
    }
    p.restore();
}

void PaintLine(QPainter& p, const PaintScale& s, double x1, double y1, double x2, double y2, int32_t color,
               int drawWidth, int drawStyle, draw::LineKind kind, int fillStyle, int32_t fillColor) {
    const QPointF a(x1 * s.x, y1 * s.y), b(x2 * s.x, y2 * s.y);
    if (kind == draw::LineKind::Line) {
        p.setPen(PenOf(s, color, drawWidth, drawStyle));
        p.drawLine(a, b);
        return;
    }
    const QRectF r = QRectF(a, b).normalized();
    if (kind == draw::LineKind::BoxFill) {
        p.fillRect(r, ToQColor(color));
        return;
    }
    if (fillStyle == draw::vbFSSolid) p.fillRect(r, ToQColor(fillColor));
    p.setPen(PenOf(s, color, drawWidth, drawStyle));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

void PaintCircle(QPainter& p, const PaintScale& s, double x, double y, double radius, int32_t color, int drawWidth,
                 int drawStyle, int fillStyle, int32_t fillColor) {
    p.setPen(PenOf(s, color, drawWidth, drawStyle));
    p.setBrush(fillStyle == draw::vbFSSolid ? QBrush(ToQColor(fillColor)) : QBrush(Qt::NoBrush));
    p.drawEllipse(QPointF(x * s.x, y * s.y), radius * s.x, radius * s.y);
    p.setBrush(Qt::NoBrush);
}

void PaintPoint(QPainter& p, const PaintScale& s, double x, double y, int32_t color, int drawWidth) {
    const double w = std::max(1.0, std::max(1, drawWidth) * s.pen);
    p.fillRect(QRectF(x * s.x - (w - 1) / 2, y * s.y - (w - 1) / 2, w, w), ToQColor(color));
}

void PaintOp(QPainter& p, const PaintScale& s, const draw::Op& op) {
    using T = draw::Op::Type;
    switch (op.type) {
        case T::Text: PaintText(p, s, op.x1, op.y1, op.text, op.font, op.color); break;
        case T::Line:
            PaintLine(p, s, op.x1, op.y1, op.x2, op.y2, op.color, op.drawWidth, op.drawStyle, draw::LineKind::Line,
                      op.fillStyle, op.fillColor);
            break;
        case T::Box:
            PaintLine(p, s, op.x1, op.y1, op.x2, op.y2, op.color, op.drawWidth, op.drawStyle, draw::LineKind::Box,
                      op.fillStyle, op.fillColor);
            break;
        case T::BoxFill:
            PaintLine(p, s, op.x1, op.y1, op.x2, op.y2, op.color, op.drawWidth, op.drawStyle,
                      draw::LineKind::BoxFill, op.fillStyle, op.fillColor);
            break;
        case T::Circle:
            PaintCircle(p, s, op.x1, op.y1, op.x2, op.color, op.drawWidth, op.drawStyle, op.fillStyle, op.fillColor);
            break;
        case T::PSet: PaintPoint(p, s, op.x1, op.y1, op.color, op.drawWidth); break;
    }
}

void PaintOps(QPainter& p, const PaintScale& s, const std::vector<draw::Op>& ops, size_t from) {
    for (size_t i = from; i < ops.size(); ++i) PaintOp(p, s, ops[i]);
}

// ------------------------------------------------------------ PainterSurface

void PainterSurface::DoText(double x, double y, std::string_view text, const draw::Font& font, int32_t color) {
    if (QPainter* p = Painter()) PaintText(*p, scale_, x, y, text, font, color);
}

void PainterSurface::DoLine(double x1, double y1, double x2, double y2, const Pen& pen, draw::LineKind kind,
                            int fillStyle, int32_t fillColor) {
    if (QPainter* p = Painter())
        PaintLine(*p, scale_, x1, y1, x2, y2, pen.color, pen.width, pen.style, kind, fillStyle, fillColor);
}

void PainterSurface::DoCircle(double x, double y, double radius, const Pen& pen, int fillStyle, int32_t fillColor) {
    if (QPainter* p = Painter()) PaintCircle(*p, scale_, x, y, radius, pen.color, pen.width, pen.style, fillStyle, fillColor);
}

void PainterSurface::DoPSet(double x, double y, const Pen& pen) {
    if (QPainter* p = Painter()) PaintPoint(*p, scale_, x, y, pen.color, pen.width);
}

// ------------------------------------------------------------ ImageSurface

ImageSurface::ImageSurface(double widthTwips, double heightTwips, double dpi)
    : PainterSurface(widthTwips, heightTwips), dpi_(dpi) {
    scale_ = PaintScale::ForDpi(dpi);
    Resize(widthTwips, heightTwips);
}

ImageSurface::~ImageSurface() {
    if (painter_.isActive()) painter_.end();
}

void ImageSurface::Resize(double widthTwips, double heightTwips) {
    if (painter_.isActive()) painter_.end();
    SetSize(widthTwips, heightTwips);
    const int w = std::max(1, static_cast<int>(std::lround(widthTwips * scale_.x)));
    const int h = std::max(1, static_cast<int>(std::lround(heightTwips * scale_.y)));
    image_ = QImage(w, h, QImage::Format_RGB32);
    const int dpm = static_cast<int>(std::lround(dpi_ / 0.0254));
    image_.setDotsPerMeterX(dpm);
    image_.setDotsPerMeterY(dpm);
    image_.fill(ToQColor(BackColor));
}

const QImage& ImageSurface::Image() {
    if (painter_.isActive()) painter_.end();
    return image_;
}

QPainter* ImageSurface::Painter() {
    if (!painter_.isActive()) {
        if (!painter_.begin(&image_)) return nullptr;
        painter_.setRenderHint(QPainter::Antialiasing, false);
        painter_.setRenderHint(QPainter::TextAntialiasing, true);
    }
    return &painter_;
}

void ImageSurface::DoCls(int32_t backColor) {
    if (painter_.isActive()) painter_.end();
    image_.fill(ToQColor(backColor));
}

// ------------------------------------------------------------ printers

std::vector<std::string> PrinterNames() {
    std::vector<std::string> out;
    for (const QString& n : QPrinterInfo::availablePrinterNames()) out.push_back(S(n));
    if (out.empty()) out.push_back(kPdfPrinterName);
    return out;
}

std::string PrintFolder() {
    QString dir;
    if (const char* env = std::getenv("KYT_PRINT_DIR"); env && *env) {
        dir = QString::fromLocal8Bit(env);
    } else {
        const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        dir = docs.isEmpty() ? QDir::current().filePath(QStringLiteral("print")) : QDir(docs).filePath(QStringLiteral("KYT"));
    }
    return S(QDir::cleanPath(dir));
}

namespace {

// Error 482 of a job whose PDF file could not be made in folder: the folder and why (the link
// of another user on its way named), in the user's language.
[[noreturn]] void RefuseJob(const std::string& folder, const whole_file::Result& why) {
    const bool german = LangId == 1;
    throw vb::VbError(vb::errPrinter,
                      (german ? "Der Ausdruck kann nicht als PDF-Datei gespeichert werden: Ordner \""
                              : "The printout cannot be saved as a PDF file: folder \"") +
                          folder + "\": " + whole_file::ReasonNamed(why, german) + ".");
}

// Error 482 of a job whose PDF file another program put another file or a link in the place of
// while the job wrote it: what was printed is not under its name.
[[noreturn]] void JobFileReplaced(const std::string& file) {
    const bool german = LangId == 1;
    throw vb::VbError(vb::errPrinter,
                      german ? "Die PDF-Datei \"" + file +
                                   "\" wurde während des Druckens durch eine andere ersetzt; der Ausdruck ist nicht gespeichert."
                             : "The PDF file \"" + file +
                                   "\" was replaced by another one while printing; the printout is not saved.");
}

// Error 482 of a job whose PDF file could not be written whole (error: the system's reason).
[[noreturn]] void JobFileUnwritten(const std::string& file, int error) {
    const bool german = LangId == 1;
    throw vb::VbError(vb::errPrinter,
                      (german ? "Die PDF-Datei \"" + file + "\" konnte nicht geschrieben werden: "
                              : "The PDF file \"" + file + "\" could not be written: ") +
                          whole_file::SystemReason(error, german) + ".");
}

}  // namespace

PrinterSurface::PrinterSurface(std::string printerName)
    : PainterSurface(draw::kA4WidthTwips, draw::kA4HeightTwips), printerName_(std::move(printerName)) {
    swapsOnOrientation = true;
    scale_ = PaintScale::ForDpi(kResolution, kResolution);
    if (printerName_.empty()) {
        const QPrinterInfo def = QPrinterInfo::defaultPrinter();
        if (!def.isNull()) printerName_ = S(def.printerName());
        else if (const auto names = QPrinterInfo::availablePrinterNames(); !names.isEmpty()) printerName_ = S(names.front());
        else printerName_ = kPdfPrinterName;
    }
    writesPdf_ = printerName_ == kPdfPrinterName || QPrinterInfo::printerInfo(Q(printerName_)).isNull();
}

PrinterSurface::~PrinterSurface() {
    if (JobOpen()) KillDoc();
}

QPainter* PrinterSurface::Painter() { return painter_ && painter_->isActive() ? painter_.get() : nullptr; }

void PrinterSurface::ApplyOrientation() {
    device_->setPageOrientation(Orientation == draw::vbPRORLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

// The job's PDF file, made new in the print folder the walk holds (made where missing) and
// written only through its descriptor: no link put under its name, nor a link in the folder's
// place, can lead the job into another file.
void PrinterSurface::BeginPdfFile() {
    const std::string folder = folder_.empty() ? PrintFolder() : folder_;
    whole_file::MakeFolders(folder, 0777, jobFolder_);
    if (!jobFolder_.result) RefuseJob(folder, jobFolder_.result);
    // A folder this user may not write is told at once with the system's reason, whatever a
    // file system answers first to a name made there (a name taken, or the folder closed). A
    // system that cannot be asked this way leaves it to the file's creation.
    if (::faccessat(jobFolder_.folder, "", W_OK | X_OK, AT_EACCESS | AT_EMPTY_PATH) != 0)
        if (const int e = errno; e != EINVAL && e != ENOSYS) RefuseJob(folder, {whole_file::Fault::System, e, folder});
    // A name of its own for every job: an earlier job's file is never replaced, even by a
    // second program running at once.
    const QDir dir(Q(folder));
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    int fd = -1;
    for (int n = 1; n < 10000 && fd < 0; ++n) {
        jobName_ = S(QStringLiteral("KYT_%1_%2.pdf").arg(stamp).arg(n, 3, 10, QChar('0')));
        if (auto hook = jobNameTried.load()) hook(jobName_);
        fd = whole_file::CreateFileIn(jobFolder_.folder, jobName_);
        // Only a name taken is worth another: any other reason (a disk without room for a
        // name, a quota) holds for every name, and is told as it is.
        if (const int e = errno; fd < 0 && e != EEXIST) RefuseJob(folder, {whole_file::Fault::System, e, folder});
    }
    if (fd < 0) RefuseJob(folder, {whole_file::Fault::System, EEXIST, folder});
    if (::fstat(fd, &jobFile_) != 0) {
        const int e = errno;
        ::close(fd);
        RefuseJob(folder, {whole_file::Fault::System, e, folder});
    }
    currentFile_ = S(dir.filePath(Q(jobName_)));
    file_ = std::make_unique<JobFile>(fd);
    pdf_ = std::make_unique<QPdfWriter>(file_.get());
    pdf_->setCreator(QStringLiteral("KYT"));
    device_ = pdf_.get();
}

// Ends the job's PDF file: the writer first (it writes the file's end), then the file. 0 where
// every byte reached the file, else the system's error of the call that failed (a full disk: a
// write, or the close where a network folder reports it only then).
int PrinterSurface::EndPdfFile() {
    pdf_.reset();
    const int error = file_ ? file_->Finish() : 0;
    file_.reset();
    return error;
}

// Removes the job's PDF file, where its name still is that file.
void PrinterSurface::RemovePdfFile() {
    EndPdfFile();
    if (!currentFile_.empty()) whole_file::RemoveIfStill(jobFolder_.folder, jobName_, jobFile_);
}

void PrinterSurface::BeginJob() {
    currentFile_.clear();
    if (writesPdf_) {
        BeginPdfFile();
    } else {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setPrinterName(Q(printerName_));
        printer_->setResolution(kResolution);
        device_ = printer_.get();
    }
    if (pdf_) pdf_->setResolution(kResolution);
    device_->setPageSize(QPageSize(QPageSize::A4));
    if (printer_) printer_->setFullPage(true);  // a PDF page has no margins the printer keeps
    device_->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    ApplyOrientation();
    painter_ = std::make_unique<QPainter>();
    if (painterFailure.load() || !painter_->begin(device_)) {
        painter_.reset();
        RemovePdfFile();
        printer_.reset();
        device_ = nullptr;
        currentFile_.clear();
        throw vb::VbError(482, "Printer error");
    }
    painter_->setRenderHint(QPainter::Antialiasing, true);
}

void PrinterSurface::BeginPage() {
    if (!device_ || !painter_) return;
    ApplyOrientation();
    device_->newPage();
}

void PrinterSurface::EndJob() {
    if (painter_) painter_->end();
    painter_.reset();
    const int unwritten = EndPdfFile();
    printer_.reset();
    device_ = nullptr;
    const std::string file = std::exchange(currentFile_, {});
    if (!writesPdf_ || file.empty()) return;
    // A job whose file did not take all of it is no printout: its part goes, and the user hears why.
    if (unwritten != 0) {
        whole_file::RemoveIfStill(jobFolder_.folder, jobName_, jobFile_);
        JobFileUnwritten(file, unwritten);
    }
    // Told done only where the job's file is still under its name.
    struct stat now;
    if (::fstatat(jobFolder_.folder, jobName_.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0 ||
        now.st_dev != jobFile_.st_dev || now.st_ino != jobFile_.st_ino)
        JobFileReplaced(file);
    files_.push_back(file);
}

void PrinterSurface::AbortJob() {
    if (printer_) printer_->abort();
    if (painter_ && painter_->isActive()) painter_->end();
    painter_.reset();
    RemovePdfFile();
    printer_.reset();
    device_ = nullptr;
    currentFile_.clear();
}

void PrinterSurface::DoCls(int32_t) {}

void SetPainterFailureForTest(bool fail) { painterFailure.store(fail); }

void SetJobNameTriedHookForTest(void (*hook)(const std::string& name)) { jobNameTried.store(hook); }

}  // namespace qtview
