// The on-disk records of a dBase-family table (the 32-byte header and the 32-byte field
// descriptors) and the layout the library derives from them: where each field lies in a
// record, which memo file style belongs to the table, and whether the header fits the file.
//
// Reading refuses, with DBERR_CORRUPT_HEADER, any header whose lengths or record count do not
// fit the file, so that no later read can run past a record or the file. Writing produces the
// header of the variant a type code asks for; code page 0x03 (Windows-1252) is always written.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kr8db32.h"

namespace tablelib {

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the table records are read in place");

#pragma pack(push, 1)
struct TableHeaderRecord {
  uint8_t version;
  uint8_t updateYear;  // years since 1900
  uint8_t updateMonth;
  uint8_t updateDay;
  uint32_t recordCount;
  uint16_t headerLength;
  uint16_t recordLength;
  uint8_t reserved1[2];
  uint8_t incompleteTransaction;
  uint8_t encrypted;
  uint8_t multiUser[12];
  uint8_t tableFlags;  // Visual FoxPro: 0x02 the table has a memo file
  uint8_t codePage;
  uint8_t reserved2[2];
};

struct FieldDescriptorRecord {
  char name[11];  // zero-filled
  char type;
  uint32_t displacement;  // Visual FoxPro: the field's offset in the record
  uint8_t length;         // character fields: low byte of the length
  uint8_t decimals;       // character fields: high byte of the length
  uint8_t flags;
  uint8_t autoIncrement[5];
  uint8_t reserved[8];
};
#pragma pack(pop)
static_assert(sizeof(TableHeaderRecord) == 32, "the table header is 32 bytes");
static_assert(sizeof(FieldDescriptorRecord) == 32, "a field descriptor is 32 bytes");

constexpr uint8_t kHeaderTerminator = 0x0D;
constexpr uint8_t kEndOfFile = 0x1A;
constexpr uint8_t kDeletedMark = '*';
constexpr uint8_t kActiveMark = ' ';
constexpr uint8_t kCodePageWindows1252 = 0x03;
constexpr int32_t kVisualFoxProBacklink = 263;  // bytes after the terminator in 0x30 tables
constexpr int32_t kMaxFieldNameLength = 10;

enum class MemoStyle { None, DbaseIII, DbaseIV, FoxPro };

struct FieldLayout {
  char name[12] = {};
  char type = 0;
  int32_t length = 0;
  int32_t decimals = 0;
  int32_t offset = 0;          // in the record, after the deletion mark
  bool binaryMemo = false;     // a 4-byte binary block number (Visual FoxPro)
  bool isMemo() const { return type == 'M' || type == 'G' || type == 'P'; }
};

struct TableLayout {
  uint8_t version = 0;
  int32_t headerLength = 0;
  int32_t recordLength = 0;
  int32_t recordCount = 0;
  std::vector<FieldLayout> fields;
  bool hasMemoFields = false;
  bool cutShort = false;  // the file ends before the last record its header counts
};

// Fills the layout from the header bytes (the first `available` bytes of a file of fileSize
// bytes); 0 or DBERR_NOT_A_TABLE / DBERR_CORRUPT_HEADER. A file cut short gives the records it
// holds whole and sets cutShort.
int32_t ParseTableHeader(const uint8_t* bytes, size_t available, uint64_t fileSize, TableLayout& layout);

// The memo file style of an opened table: by its version byte, or for 0x03 tables with memo
// fields (ACT / GoldMine) the dBase IV style.
MemoStyle MemoStyleOf(uint8_t version, bool hasMemoFields);

// What a type code (the program's subtypes 1-10) creates.
struct CreateVariant {
  uint8_t plainVersion;  // without memo fields
  uint8_t memoVersion;   // with memo fields
  MemoStyle memoStyle;
  bool visualFoxPro;
  bool wideCharacterFields;  // character fields longer than 255 bytes may be made
};
// False for a type code the library cannot create.
bool CreateVariantOf(int32_t typeCode, CreateVariant& variant);

// The header bytes (header, descriptors, terminator, backlink) of a new empty table, after
// checking the definitions; 0 or DBERR_INVALID_DEFINITION.
int32_t BuildTableHeader(const DBFieldDescription* fields, int32_t fieldCount, const CreateVariant& variant,
                         std::vector<uint8_t>& header, bool& hasMemoFields);

// Today's date into the header's last-update bytes.
void StampLastUpdate(TableHeaderRecord& header);

}  // namespace tablelib
