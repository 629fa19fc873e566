// SoapObject: what every message class of the client offers, in this order: its type
// identifier, setting its defaults, marking for serialisation, putting itself as a top-level
// element, writing itself as an element of a given name, getting a top-level element and
// reading an element of a given name. SoapMessage<Record> implements them all from the
// record's element table.
#pragma once

class SoapContext;

class SoapObject {
 public:
  virtual int SoapType() const = 0;
  virtual void SetDefaults(SoapContext* context) = 0;
  // Literal messages share no references, so marking only walks the records below.
  virtual void MarkForSerialization(SoapContext* context) const = 0;
  virtual int Put(SoapContext* context, const char* tag) const = 0;
  virtual int Out(SoapContext* context, const char* tag) const = 0;
  // Both read context->element; null on failure, with the context's error set.
  virtual SoapObject* Get(SoapContext* context, const char* tag) = 0;
  virtual SoapObject* In(SoapContext* context, const char* tag) = 0;
  virtual ~SoapObject() = default;

  SoapContext* soap = nullptr;  // the context that made it, or that the caller gave it
};
