# The sheets (save, rename, delete, about, support) and the presenter that shows them.
target_sources(velqora_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AboutSheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DeleteMemoryConfirmation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DonateSheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuestionSheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QuestionSheet.h
  ${CMAKE_CURRENT_LIST_DIR}/RenameMemorySheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SaveSheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SheetCard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SheetCard.h
  ${CMAKE_CURRENT_LIST_DIR}/SheetLayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SheetLayer.h
  ${CMAKE_CURRENT_LIST_DIR}/SheetPresenter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SheetPresenter.h
  ${CMAKE_CURRENT_LIST_DIR}/SplashSetting.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SplashSetting.h
  ${CMAKE_CURRENT_LIST_DIR}/SupportSettings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SupportSettings.h
  ${CMAKE_CURRENT_LIST_DIR}/UserScalesSheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UserScalesSheet.h
)

# The about and support sheets' four settings are fixed when the program is built. The
# payee settings are empty unless a build sets them, so that no build sends money to a
# placeholder: while they are empty the support sheet says donations are not set up and its
# payment buttons are disabled. A release sets its own, e.g.
#   cmake -DVELQORA_DONATION_URL="https://..." -DVELQORA_PAYEE_NUMBER_DISPLAY="+30 ..." ...
set(VELQORA_AUTHOR_NAME "VELQORA Developers"
    CACHE STRING "Author name of the about sheet's credit line and the actions row's credit")
set(VELQORA_DONATION_URL ""
    CACHE STRING "PayPal donation page opened by \"Donate via PayPal\" (an https address; empty: none)")
set(VELQORA_PAYEE_NUMBER_DISPLAY ""
    CACHE STRING "IRIS payee mobile number as shown: plus sign, country code, digit groups (empty: none)")
set(VELQORA_PAYEE_NUMBER_COPY ""
    CACHE STRING "IRIS payee mobile number as copied: national digits only (empty: none)")
configure_file(${CMAKE_CURRENT_LIST_DIR}/SupportSettingsValues.h.in
               ${CMAKE_CURRENT_BINARY_DIR}/generated/ui/sheets/SupportSettingsValues.h @ONLY)
target_include_directories(velqora_ui PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/generated)
