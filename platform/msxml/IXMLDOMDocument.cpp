#include "IXMLDOMDocument.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>

#include "DomText.h"
#include "DomTree.h"
#include "DomWriter.h"
#include "file_atomic.h"
#include "stringapi.h"
#include "winpath.h"
#include "text_tools.h"

namespace MSXML {

namespace {

void initialiseParser() {
  static std::once_flag once;
  std::call_once(once, [] { xmlInitParser(); });
}

std::shared_ptr<detail::DomTree> makeEmptyTree(bool preserveWhiteSpace) {
  initialiseParser();
  auto tree = std::make_shared<detail::DomTree>(xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0")));
  tree->preserveWhiteSpace = preserveWhiteSpace;
  return tree;
}

// The DOM's paths are the program's (Windows) paths, in UTF-16.
std::string hostPathOf(const std::u16string& path) { return win32::hostPath(win32::narrow1252(path).c_str()); }

bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// A text in UTF-16 (with a byte-order mark, or starting with '<' as UTF-16) as UTF-8.
bool convertUtf16(std::string& bytes) {
  bool little;
  size_t start = 0;
  auto at = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
  if (bytes.size() >= 2 && at(0) == 0xFF && at(1) == 0xFE)
    little = true, start = 2;
  else if (bytes.size() >= 2 && at(0) == 0xFE && at(1) == 0xFF)
    little = false, start = 2;
  else if (bytes.size() >= 2 && at(0) == '<' && at(1) == 0)
    little = true;
  else if (bytes.size() >= 2 && at(0) == 0 && at(1) == '<')
    little = false;
  else
    return false;
  std::u16string wide;
  for (size_t i = start; i + 1 < bytes.size(); i += 2)
    wide += little ? char16_t(at(i) | (at(i + 1) << 8)) : char16_t((at(i) << 8) | at(i + 1));
  bytes = DomText::toUtf8(wide);
  return true;
}

// The value of one pseudo-attribute of a declaration ("" when absent) and where it stands.
std::string declarationValue(const std::string& declaration, const char* name, size_t* valueAt = nullptr) {
  size_t at = declaration.find(name);
  if (at == std::string::npos) return "";
  size_t quote = declaration.find_first_of("\"'", at);
  if (quote == std::string::npos) return "";
  size_t end = declaration.find(declaration[quote], quote + 1);
  if (end == std::string::npos) return "";
  if (valueAt) *valueAt = quote + 1;
  return declaration.substr(quote + 1, end - quote - 1);
}

bool isWhiteSpaceOnly(const xmlChar* text) {
  for (const xmlChar* p = text; p && *p; ++p) {
    if (*p != ' ' && *p != '\t' && *p != '\r' && *p != '\n') return false;
  }
  return true;
}

void dropWhiteSpaceText(xmlNodePtr parent) {
  for (xmlNodePtr child = parent->children; child;) {
    xmlNodePtr next = child->next;
    if (child->type == XML_TEXT_NODE && isWhiteSpaceOnly(child->content) && xmlNodeGetSpacePreserve(parent) != 1) {
      xmlUnlinkNode(child);
      xmlFreeNode(child);
    } else if (child->type == XML_ELEMENT_NODE) {
      dropWhiteSpaceText(child);
    }
    child = next;
  }
}

std::u16string parserMessage(xmlParserCtxtPtr context, LONG* line, LONG* column) {
  const xmlError* error = xmlCtxtGetLastError(context);
  if (!error || !error->message) return u"The document is not well-formed.";
  std::string message = win32::trimmedRight(error->message, " \n");
  *line = error->line;
  *column = error->int2;
  return DomText::fromUtf8(message);
}

}  // namespace

IXMLDOMDocument::IXMLDOMDocument() : IXMLDOMNode(makeEmptyTree(false), nullptr) {
  node_ = reinterpret_cast<xmlNodePtr>(tree_->document());
  parseError_ = std::make_shared<IXMLDOMParseError>();
}

HRESULT IXMLDOMDocument::CreateInstance(IXMLDOMDocumentPtr* document) {
  if (!document) return E_POINTER;
  document->reset(new IXMLDOMDocument());
  return S_OK;
}

HRESULT IXMLDOMDocument::load(const std::u16string& path, bool* isSuccessful) {
  if (isSuccessful) *isSuccessful = false;
  auto fail = [this](int error, const char16_t* reason) {
    tree_ = makeEmptyTree(preserveWhiteSpace_);
    node_ = reinterpret_cast<xmlNodePtr>(tree_->document());
    parseError_ = std::make_shared<IXMLDOMParseError>(HRESULT_FROM_WIN32(win32::errorFromErrno(error)), reason, 0, 0);
    return S_FALSE;
  };
  const std::string hostPath = hostPathOf(path);
  // A folder opens as a stream here and throws at the first read; on Windows it does not open.
  struct stat info {};
  if (::stat(hostPath.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
    return fail(EACCES, u"The system cannot open the file specified.");
  std::ifstream file(hostPath, std::ios::binary);
  if (!file) {
    int error = errno;
    return fail(error ? error : ENOENT, u"The system cannot open the file specified.");
  }
  std::string bytes;
  try {
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  } catch (const std::ios_base::failure&) {
    return fail(EIO, u"The system cannot read from the specified device.");
  }
  if (file.bad()) return fail(EIO, u"The system cannot read from the specified device.");
  return parse(std::move(bytes), false, isSuccessful);
}

HRESULT IXMLDOMDocument::loadXML(const std::u16string& xml, bool* isSuccessful) {
  if (isSuccessful) *isSuccessful = false;
  return parse(DomText::toUtf8(xml), true, isSuccessful);
}

HRESULT IXMLDOMDocument::parse(std::string bytes, bool textIsUnicode, bool* isSuccessful) {
  initialiseParser();
  bool wasUtf16 = !textIsUnicode && convertUtf16(bytes);
  if (wasUtf16) textIsUnicode = true;
  if (startsWith(bytes, "\xEF\xBB\xBF")) bytes.erase(0, 3);

  std::string declaration;
  if (startsWith(bytes, "<?xml") && bytes.size() > 5 &&
      (bytes[5] == ' ' || bytes[5] == '\t' || bytes[5] == '\r' || bytes[5] == '\n')) {
    size_t end = bytes.find("?>");
    if (end != std::string::npos) {
      declaration = win32::trimmed(std::string_view(bytes).substr(6, end - 6), win32::kWhiteSpace);
    }
  }

  xmlParserCtxtPtr context = xmlNewParserCtxt();
  if (!context) return E_OUTOFMEMORY;
  int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
  if (textIsUnicode) options |= XML_PARSE_IGNORE_ENC;
  xmlDocPtr parsed = xmlCtxtReadMemory(context, bytes.data(), static_cast<int>(bytes.size()), nullptr,
                                       textIsUnicode ? "UTF-8" : nullptr, options);
  bool wellFormed = parsed && context->wellFormed && context->nsWellFormed;
  if (!wellFormed) {
    LONG line = 0, column = 0;
    std::u16string reason = parserMessage(context, &line, &column);
    xmlFreeParserCtxt(context);
    if (parsed) xmlFreeDoc(parsed);
    tree_ = makeEmptyTree(preserveWhiteSpace_);
    node_ = reinterpret_cast<xmlNodePtr>(tree_->document());
    parseError_ = std::make_shared<IXMLDOMParseError>(E_FAIL, std::move(reason), line, column);
    return S_FALSE;
  }
  xmlFreeParserCtxt(context);

  if (!preserveWhiteSpace_) dropWhiteSpaceText(reinterpret_cast<xmlNodePtr>(parsed));
  auto tree = std::make_shared<detail::DomTree>(parsed);
  tree->preserveWhiteSpace = preserveWhiteSpace_;
  if (!declaration.empty()) {
    size_t valueAt = 0;
    std::string encoding = declarationValue(declaration, "encoding", &valueAt);
    // The layer writes UTF-8 only; a UTF-16 file is saved as UTF-8 and must say so.
    if (wasUtf16 && !encoding.empty()) {
      declaration.replace(valueAt, encoding.size(), "UTF-8");
      encoding = "UTF-8";
    }
    tree->declaredEncoding = encoding;
    xmlNodePtr declarationNode =
        xmlNewDocPI(parsed, reinterpret_cast<const xmlChar*>("xml"), DomText::asXml(declaration));
    if (declarationNode) tree->linkChild(reinterpret_cast<xmlNodePtr>(parsed), declarationNode, parsed->children);
  }
  tree_ = std::move(tree);
  node_ = reinterpret_cast<xmlNodePtr>(parsed);
  parseError_ = std::make_shared<IXMLDOMParseError>();
  if (isSuccessful) *isSuccessful = true;
  return S_OK;
}

HRESULT IXMLDOMDocument::save(const std::u16string& path) {
  if (path.empty()) return E_INVALIDARG;
  detail::DomWriterOptions options;
  const std::string& encoding = tree_->declaredEncoding;
  options.asciiText = !encoding.empty() && !win32::equalsIgnoringAsciiCase(encoding, "UTF-8");
  int error = win32::replaceFileAtomically(hostPathOf(path), detail::writeDocument(tree_->document(), options)) ? 0 : errno;
  return error == 0 ? S_OK : HRESULT_FROM_WIN32(win32::errorFromErrno(error));
}

HRESULT IXMLDOMDocument::get_documentElement(IXMLDOMElementPtr* rootElement) {
  if (!rootElement) return E_INVALIDARG;
  rootElement->reset();
  xmlNodePtr root = xmlDocGetRootElement(tree_->document());
  if (!root) return S_FALSE;
  *rootElement = std::static_pointer_cast<IXMLDOMElement>(tree_->wrap(root));
  return S_OK;
}

HRESULT IXMLDOMDocument::createElement(const std::u16string& tagName, IXMLDOMElementPtr* element) {
  if (!element) return E_INVALIDARG;
  element->reset();
  std::string name = DomText::toUtf8(tagName);
  if (name.empty() || xmlValidateQName(DomText::asXml(name), 0) != 0) return E_FAIL;
  xmlNodePtr node = xmlNewDocNode(tree_->document(), nullptr, DomText::asXml(name), nullptr);
  if (!node) return E_OUTOFMEMORY;
  tree_->adoptDetached(node);
  *element = std::static_pointer_cast<IXMLDOMElement>(tree_->wrap(node));
  return S_OK;
}

HRESULT IXMLDOMDocument::createTextNode(const std::u16string& data, IXMLDOMTextPtr* text) {
  if (!text) return E_INVALIDARG;
  text->reset();
  xmlNodePtr node = xmlNewDocText(tree_->document(), DomText::asXml(DomText::toUtf8(data)));
  if (!node) return E_OUTOFMEMORY;
  tree_->adoptDetached(node);
  *text = std::static_pointer_cast<IXMLDOMText>(tree_->wrap(node));
  return S_OK;
}

HRESULT IXMLDOMDocument::get_parseError(IXMLDOMParseErrorPtr* errorObj) const {
  if (!errorObj) return E_INVALIDARG;
  *errorObj = parseError_;
  return S_OK;
}

HRESULT IXMLDOMDocument::get_preserveWhiteSpace(bool* isPreserving) const {
  if (!isPreserving) return E_INVALIDARG;
  *isPreserving = preserveWhiteSpace_;
  return S_OK;
}

HRESULT IXMLDOMDocument::put_preserveWhiteSpace(bool isPreserving) {
  preserveWhiteSpace_ = isPreserving;
  tree_->preserveWhiteSpace = isPreserving;
  return S_OK;
}

}  // namespace MSXML
