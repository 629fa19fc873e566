// vkName: the exported class of the name component Ondrel2, for programs that link the
// library. Texts are narrow, in the caller's encoding (Windows-1252 unless the reserved key
// "EncodingType" names another); returned texts stay valid until the next call on the same
// object. Instances are not copied.
#pragma once

#define ONDREL2_EXPORT __attribute__((visibility("default")))

class vkNameEngine;

class ONDREL2_EXPORT vkName {
 public:
  enum ProgramStatus { NoError = 0, ConfigFile = 1, NotKnown = 4 };
  enum NameHints {
    DefinitelyFull = 1,
    VeryLikelyFull = 2,
    ProbablyFull = 3,
    Varying = 4,
    ProbablyInverse = 5,
    VeryLikelyInverse = 6,
    DefinitelyInverse = 7,
    MixedFirstName = 8,
    MixedLastName = 9
  };
  enum Population { Male = 1, Mixed = 2, Female = 3 };
  enum Aggression { Aggressive = 1, Neutral = 2, Conservative = 3 };
  enum Salutations { Formal = 0, Informal = 1, FirstLast = 2, Slug = 3, Blank = 4 };
  enum MiddleNameLogic { ParseLogic = 0, HyphenatedLast = 1, MiddleName = 2 };

  vkName();
  ~vkName();
  vkName(const vkName&) = delete;
  vkName& operator=(const vkName&) = delete;

  void SetPathToNameFiles(const char* path);
  ProgramStatus InitializeDataFiles();
  const char* GetInitializeErrorString();
  const char* GetBuildNumber();
  const char* GetDatabaseDate();

  int SetPrimaryNameHint(NameHints hint);
  int SetSecondaryNameHint(NameHints hint);
  int SetMiddleNameLogic(MiddleNameLogic logic);
  int SetFirstNameSpellingCorrection(int flag);
  int SetGenderPopulation(Population population);
  int SetGenderAggression(Aggression aggression);
  int AddSalutation(Salutations salutation);
  void SetSalutationPrefix(const char* text);
  void SetSalutationSuffix(const char* text);
  void SetSalutationSlug(const char* text);
  void ClearProperties();

  void SetFullName(const char* text);
  void SetPrefix(const char* text);
  void SetPrefix2(const char* text);
  void SetFirstName(const char* text);
  void SetFirstName2(const char* text);
  void SetMiddleName(const char* text);
  void SetMiddleName2(const char* text);
  void SetLastName(const char* text);
  void SetLastName2(const char* text);
  void SetSuffix(const char* text);
  void SetSuffix2(const char* text);

  int Parse();
  int Genderize();
  int Salutate();

  const char* GetStatusCode();
  const char* GetErrorCode();
  const char* GetChangeCode();
  const char* GetResults();
  const char* GetDebugInfo(const char* key);

  const char* GetPrefix();
  const char* GetPrefix2();
  const char* GetFirstName();
  const char* GetFirstName2();
  const char* GetMiddleName();
  const char* GetMiddleName2();
  const char* GetLastName();
  const char* GetLastName2();
  const char* GetSuffix();
  const char* GetSuffix2();
  const char* GetGender();
  const char* GetGender2();
  const char* GetSalutation();

  const char* StandardizeCompany(const char* company);
  void SetReserved(const char* key, const char* value);
  const char* GetReserved(const char* key);

 private:
  vkNameEngine* m_pEngine;
};
