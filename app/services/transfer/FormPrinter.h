// FormPrinter: the page set-up and text primitives the submit page's two printed forms share.
//
// The caller puts the printer's context in the low-English mapping mode (0.01 inch, y growing
// upwards). The page rectangle is the print information's drawing area in logical units; the
// form's line position m_nPrintY counts downwards from the page's top, and text is drawn at
// (x, -m_nPrintY). Every primitive that advances adds the text's own height, as the printer
// measures it in the current font. Fonts are the reports' fonts, chosen through the job.
#pragma once

#include <cstdint>
#include <string>

#include "afxwin.h"

class CPrintInfo;
class FileObject;
class ServicesBase;

class FormPrinter {
 public:
  FormPrinter(ServicesBase* job, FileObject* list) : m_pJob(job), m_pList(list) {}
  virtual ~FormPrinter() = default;
  FormPrinter(const FormPrinter&) = delete;
  FormPrinter& operator=(const FormPrinter&) = delete;

  int16_t GetPrintUnit() const { return m_nPrintUnit; }
  int16_t GetPrintY() const { return m_nPrintY; }

 protected:
  // The drawing rectangle in logical units; U = ((right / 8) * 3) / 4; x at U, the line at 3U / 2.
  void SetUpPage(CDC* dc, CPrintInfo* info);
  void SelectFormFont(CDC* dc, int16_t kind);
  // Centred on x = 400 whatever the page's width.
  void PrintCentredLine(CDC* dc, const char* text);
  void PrintLine(CDC* dc, const char* text);
  // One blank in the 8-point form font.
  void PrintBlankLine(CDC* dc);
  void TextAt(CDC* dc, int x, int y, const char* text);
  // Right-aligned on x, centred between left and right.
  void TextRightAt(CDC* dc, int x, int y, const char* text);
  void TextCentredAt(CDC* dc, int left, int right, int y, const char* text);
  static CSize Extent(CDC* dc, const char* text);
  // A straight line in the forms' pen (solid, colour 7) between two points below the top.
  static void Line(CDC* dc, int x1, int y1, int x2, int y2, int penWidth);
  // A picture of the resources; false when it is not among them.
  static bool LoadPicture(UINT id, CBitmap& bitmap, BITMAP& info);
  // The picture's top-left sourceWidth x sourceHeight pixels into the box at (x, y below the
  // top), width x height logical units extending downwards.
  static void CopyPicture(CDC* dc, CBitmap& bitmap, int x, int y, int width, int height, int sourceWidth,
                          int sourceHeight);

  ServicesBase* m_pJob;
  FileObject* m_pList;
  CRect m_rcPage;
  int16_t m_nPrintUnit = 0;
  int16_t m_nPrintX = 0;
  int16_t m_nPrintY = 0;
};
