// A store of small keyed option records kept in the stream "Serv_Roprts" of a settings file.
//
// Records live here only between a load and the following save; the save writes them in
// vector order and empties the vector. A stream that cannot be read whole, or that holds a
// record whose length is negative or over 256 bytes or whose value runs past the end of the
// stream, is deleted and started again empty, so its reader gets defaults.
#pragma once

#include <cstdint>
#include <vector>

class ContainerFileObject;

class ParmOptions {
 public:
  static constexpr int32_t kMaxValueLength = 256;
  static constexpr const char* kStreamName = "Serv_Roprts";

  struct OptionRecord {
    int32_t key = 0;
    int32_t length = 0;
    uint8_t value[kMaxValueLength] = {};
  };

  // The container is not owned and must outlive the store.
  explicit ParmOptions(ContainerFileObject& container);
  virtual ~ParmOptions();

  // The first `length` (0-4) bytes of the value, low byte first; replaces the first record
  // with the key, else appends. False for a length outside 0-4.
  bool SetValue(int32_t key, uint32_t value, int32_t length);
  // Copies the first record's value (at most destinationSize bytes) into the destination;
  // false when no record has the key.
  bool GetValue(int32_t key, void* destination, int32_t destinationSize) const;
  // Reads the stream (creating it when absent) and leaves it open for the save.
  bool LoadReportStream();
  // Rewrites the stream from the vector, then empties the vector.
  bool SaveReportStream();

  const std::vector<OptionRecord>& GetRecords() const { return m_records; }

 private:
  // Appends the stream's records; false when one of them is not whole.
  bool ParseRecords(const std::vector<uint8_t>& bytes);
  // Replaces a stream that cannot be read with an empty one, left open.
  bool StartAgainEmpty();

  ContainerFileObject& m_container;
  std::vector<OptionRecord> m_records;
};
