# The sheets (save, rename, delete, about, support) and the presenter that shows them.
target_sources(velqora_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AboutSheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DeleteMemoryConfirmation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DonateSheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RenameMemorySheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SaveSheet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SheetCard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SheetCard.h
  ${CMAKE_CURRENT_LIST_DIR}/SheetLayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SheetLayer.h
  ${CMAKE_CURRENT_LIST_DIR}/SheetPresenter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SheetPresenter.h
  ${CMAKE_CURRENT_LIST_DIR}/SupportSettings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SupportSettings.h
)

# The about and support sheets' four settings are fixed when the program is built. The
# defaults are neutral placeholders of the right forms; a release sets its own, e.g.
#   cmake -DVELQORA_AUTHOR_NAME="..." -DVELQORA_DONATION_URL="https://..." ...
set(VELQORA_AUTHOR_NAME "VELQORA Developers"
    CACHE STRING "Author name of the about sheet's credit line and the actions row's credit")
set(VELQORA_DONATION_URL "https://www.paypal.com/donate/?hosted_button_id=EXAMPLE"
    CACHE STRING "PayPal donation page opened by \"Donate via PayPal\" (only an https address opens)")
set(VELQORA_PAYEE_NUMBER_DISPLAY "+30 690 000 0000"
    CACHE STRING "IRIS payee mobile number as shown: plus sign, country code, digit groups")
set(VELQORA_PAYEE_NUMBER_COPY "6900000000"
    CACHE STRING "IRIS payee mobile number as copied: national digits only")
configure_file(${CMAKE_CURRENT_LIST_DIR}/SupportSettingsValues.h.in
               ${CMAKE_CURRENT_BINARY_DIR}/generated/ui/sheets/SupportSettingsValues.h @ONLY)
target_include_directories(velqora_ui PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/generated)
