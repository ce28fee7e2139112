#pragma once
// Drawing surfaces that paint with QPainter: on an image (picture boxes, previews,
// diagrams) and on the printer (a CUPS printer, or a PDF file per print job).
#include <QImage>
#include <QPainter>

#include <memory>
#include <string>
#include <vector>

#include "platform/draw/recording_surface.h"
#include "platform/file/resolved_path.h"
#include "platform/draw/surface.h"

class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;

namespace qtview {

class JobFile;

// Device pixels per twip and the width of one DrawWidth unit in device pixels.
struct PaintScale {
    double x = 1.0 / 15;
    double y = 1.0 / 15;
    double pen = 1.0;
    // Device pixels per step of a dashed or dotted line: a screen pixel's length, so that
    // a printer's fine lines keep dashes one can see, as a printer driver styles them.
    double dash = 1.0;
    static PaintScale ForDpi(double dpi, double penUnitsPerInch = 96) {
        return PaintScale{dpi / 1440.0, dpi / 1440.0, dpi / penUnitsPerInch, dpi / 96.0};
    }
};

// The drawing primitives on a painter; the surfaces and the picture box view share them.
void PaintText(QPainter& p, const PaintScale& s, double x, double y, std::string_view text, const draw::Font& font,
               int32_t color);
void PaintLine(QPainter& p, const PaintScale& s, double x1, double y1, double x2, double y2, int32_t color,
               int drawWidth, int drawStyle, draw::LineKind kind, int fillStyle, int32_t fillColor);
void PaintCircle(QPainter& p, const PaintScale& s, double x, double y, double radius, int32_t color, int drawWidth,
                 int drawStyle, int fillStyle, int32_t fillColor);
void PaintPoint(QPainter& p, const PaintScale& s, double x, double y, int32_t color, int drawWidth);
// Replays recorded operations.
void PaintOp(QPainter& p, const PaintScale& s, const draw::Op& op);
void PaintOps(QPainter& p, const PaintScale& s, const std::vector<draw::Op>& ops, size_t from = 0);

// A surface whose primitives go to a painter supplied by the subclass.
class PainterSurface : public draw::Surface {
public:
    using draw::Surface::Surface;
    const PaintScale& Scale() const { return scale_; }

protected:
    virtual QPainter* Painter() = 0;  // nullptr: nothing to paint on
    void DoText(double x, double y, std::string_view text, const draw::Font& font, int32_t color) override;
    void DoLine(double x1, double y1, double x2, double y2, const Pen& pen, draw::LineKind kind, int fillStyle,
                int32_t fillColor) override;
    void DoCircle(double x, double y, double radius, const Pen& pen, int fillStyle, int32_t fillColor) override;
    void DoPSet(double x, double y, const Pen& pen) override;
    PaintScale scale_;
};

// A picture in memory: width x height twips at dpi dots per inch.
class ImageSurface : public PainterSurface {
public:
    ImageSurface(double widthTwips, double heightTwips, double dpi = 96);
    ~ImageSurface() override;
    // The picture as drawn so far (ends the painting in progress; the next call resumes it).
    const QImage& Image();
    // Resizes the picture (its content is cleared to BackColor).
    void Resize(double widthTwips, double heightTwips);
    double Dpi() const { return dpi_; }

protected:
    QPainter* Painter() override;
    void DoCls(int32_t backColor) override;

private:
    double dpi_;
    QImage image_;
    QPainter painter_;
};

// Name of the pseudo-printer that writes PDF files, offered when no printer is installed.
extern const char* const kPdfPrinterName;

// Printer names for the printer selection: the installed (CUPS) printers, or the PDF
// pseudo-printer when there is none.
std::vector<std::string> PrinterNames();
// The folder for PDF print jobs: $KYT_PRINT_DIR, else Documents/KYT in the user's home,
// else "print" under the working folder. A job makes it where missing.
std::string PrintFolder();

// The printer as a drawing surface. Each job (first drawing call .. EndDoc) is one
// print job: on a named installed printer, or as a new PDF file in PrintFolder() whose
// name is unique (date, time and a counter) and never replaces an earlier job's file.
// The PDF folder is walked and made as a save walks (platform/file/resolved_path.h): a link
// of another user on its way refuses the job (error 482, naming the link and why); the file is
// made in the folder the walk holds and written through its descriptor only, and an abandoned
// job's file is removed only where its name still is that file.
class PrinterSurface : public PainterSurface {
public:
    // printerName: an installed printer, kPdfPrinterName, or "" for the default printer
    // (the PDF pseudo-printer when none is installed).
    explicit PrinterSurface(std::string printerName = {});
    ~PrinterSurface() override;

    const std::string& PrinterName() const { return printerName_; }
    bool WritesPdf() const { return writesPdf_; }
    // Folder for PDF files (default PrintFolder()).
    void SetOutputFolder(std::string folder) { folder_ = std::move(folder); }
    // Files written by the ended PDF jobs, in order.
    const std::vector<std::string>& Files() const { return files_; }
    std::vector<std::string> JobFiles() const override { return files_; }
    // Printer resolution in dots per inch.
    static constexpr int kResolution = 600;

protected:
    QPainter* Painter() override;
    void BeginJob() override;
    void EndJob() override;
    void AbortJob() override;
    void BeginPage() override;
    void DoCls(int32_t backColor) override;

private:
    void ApplyOrientation();
    void BeginPdfFile();
    int EndPdfFile();
    void RemovePdfFile();
    std::string printerName_;
    bool writesPdf_ = true;
    std::string folder_;
    std::string currentFile_;
    // The PDF job's folder as its walk holds it, the file's name there and its identity.
    whole_file::ResolvedPath jobFolder_;
    std::string jobName_;
    struct stat jobFile_ {};
    std::unique_ptr<QPrinter> printer_;  // an installed printer's job
    std::unique_ptr<JobFile> file_;      // a PDF job's file, on its descriptor
    std::unique_ptr<QPdfWriter> pdf_;
    QPagedPaintDevice* device_ = nullptr;  // the job's: printer_ or pdf_
    std::unique_ptr<QPainter> painter_;
    std::vector<std::string> files_;
};

// Tests only: the painter of a job fails to start (as on a device it cannot paint); false
// lets it start again.
void SetPainterFailureForTest(bool fail);

// Tests only: called with each name a PDF job's file is tried under, before it is made;
// nullptr removes it.
void SetJobNameTriedHookForTest(void (*hook)(const std::string& name));

}  // namespace qtview
