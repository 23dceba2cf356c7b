<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa">
<context>
    <name>AboutSheet</name>
    <message>
        <source>Show the splash at start</source>
        <translation>نمایش صفحهٔ آغاز هنگام اجرا</translation>
    </message>
</context>
<context>
    <name>DataFileNotices</name>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>بزرگ‌تر از %1 مگابایت است</translation>
    </message>
    <message>
        <source>it is nested deeper than %1 levels</source>
        <translation>تودرتویی آن بیش از %1 سطح است</translation>
    </message>
    <message>
        <source>%1 could not be read (%2); it is kept and will be set aside as %1.damaged-… at the next save</source>
        <translation>%1 خوانده نشد (%2)؛ نگه داشته می‌شود و در ذخیرهٔ بعدی با نام %1.damaged-… کنار گذاشته می‌شود</translation>
    </message>
    <message>
        <source>presets.json (%1) and user-memories.json (%2) could not be read; both are kept and will be set aside as .damaged-… files at the next save</source>
        <translation>presets.json (%1) و user-memories.json (%2) خوانده نشدند؛ هر دو نگه داشته می‌شوند و در ذخیرهٔ بعدی به‌صورت پرونده‌های .damaged-… کنار گذاشته می‌شوند</translation>
    </message>
    <message>
        <source>it is not JSON, or it holds an entry that is not a tuning</source>
        <translation>JSON نیست، یا مدخلی دارد که کوک نیست</translation>
    </message>
    <message>
        <source>it is not a file that can be read</source>
        <translation>پرونده‌ای خواندنی نیست</translation>
    </message>
    <message>
        <source>none of its presets has twelve notes</source>
        <translation>هیچ‌یک از پیش‌تنظیم‌هایش دوازده نت ندارد</translation>
    </message>
    <message>
        <source>none of its entries fits a memory slot</source>
        <translation>هیچ‌یک از مدخل‌هایش در خانهٔ حافظه نمی‌گنجد</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Microtonal Tuning Editor</source>
        <translation>ویرایشگر کوک ریزپرده‌ای</translation>
    </message>
    <message>
        <source>Edit maqam tunings and Scala scales, and send them to KORG KRONOS and NAUTILUS or over MTS</source>
        <translation>کوک دستگاه‌ها و گام‌های Scala را ویرایش کنید و به KORG KRONOS و NAUTILUS یا از طریق MTS بفرستید</translation>
    </message>
    <message>
        <source>Microtonal tuning editor for KORG workstations</source>
        <translation>ویرایشگر کوک ریزپرده‌ای برای ورک‌استیشن‌های KORG</translation>
    </message>
</context>
<context>
    <name>MIDIManager</name>
    <message>
        <source>MIDI send not confirmed: the destination went away (%1)</source>
        <translation>ارسال MIDI تأیید نشد: مقصد از دست رفت (%1)</translation>
    </message>
</context>
<context>
    <name>PresetPicker</name>
    <message>
        <source>Type to filter</source>
        <translation>برای پالایش بنویسید</translation>
    </message>
    <message>
        <source>Filter presets</source>
        <translation>پالایش پیش‌تنظیم‌ها</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>عربی</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>ترکی</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>ایرانی</translation>
    </message>
    <message>
        <source>Built-in presets</source>
        <translation>پیش‌تنظیم‌های داخلی</translation>
    </message>
    <message>
        <source>Your presets</source>
        <translation>پیش‌تنظیم‌های شما</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>راهنمای گزینه‌های خط فرمان را نشان می‌دهد.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>راهنما را همراه با گزینه‌های ویژهٔ Qt نشان می‌دهد.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>اطلاعات نسخه را نشان می‌دهد.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>گزینه‌ها:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>آرگومان‌ها:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>گزینهٔ ناشناخته &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>گزینه‌های ناشناخته: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>مقداری پس از &apos;%1&apos; نیامده است.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>مقدار پیش‌بینی‌نشده پس از &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>SessionKeeper</name>
    <message>
        <source>session.json could not be saved (%1); it is tried again every second</source>
        <translation>session.json ذخیره نشد (%1)؛ هر ثانیه دوباره تلاش می‌شود</translation>
    </message>
</context>
<context>
    <name>SessionNotices</name>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>بزرگ‌تر از %1 مگابایت است</translation>
    </message>
    <message>
        <source>it is nested deeper than %1 levels</source>
        <translation>تودرتویی آن بیش از %1 سطح است</translation>
    </message>
    <message>
        <source>it is not JSON</source>
        <translation>JSON نیست</translation>
    </message>
    <message>
        <source>it holds no JSON object</source>
        <translation>شیء JSON ندارد</translation>
    </message>
    <message>
        <source>it is not a file that can be read</source>
        <translation>پرونده‌ای خواندنی نیست</translation>
    </message>
    <message>
        <source>session.json could not be read; it is set aside as %1 and the defaults are used (%2)</source>
        <translation>session.json خوانده نشد؛ با نام %1 کنار گذاشته شد و پیش‌فرض‌ها به کار می‌روند (%2)</translation>
    </message>
    <message>
        <source>session.json could not be read and could not be set aside; the defaults are used and this session is not kept (%1)</source>
        <translation>session.json خوانده نشد و کنار گذاشته هم نشد؛ پیش‌فرض‌ها به کار می‌روند و این نشست نگه داشته نمی‌شود (%1)</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 دو بار آمده است</translation>
    </message>
    <message>
        <source>%1 holds a byte that is not UTF-8</source>
        <translation>%1 بایتی دارد که UTF-8 نیست</translation>
    </message>
    <message>
        <source>Part of session.json could not be read and is back at its defaults: %1</source>
        <translation>بخشی از session.json خوانده نشد و به پیش‌فرض‌هایش برگشت: %1</translation>
    </message>
    <message>
        <source>; </source>
        <translation>؛ </translation>
    </message>
</context>
<context>
    <name>velqora::AboutSheet</name>
    <message>
        <source>About VELQORA</source>
        <translation>دربارهٔ VELQORA</translation>
    </message>
    <message>
        <source>Professional microtonal tuning editor for KORG KRONOS, KRONOS 2, KRONOS 3 and NAUTILUS, and for every instrument that takes MTS (MIDI Tuning Standard)</source>
        <translation>ویرایشگر حرفه‌ای کوک ریزپرده‌ای برای KORG KRONOS، KRONOS 2، KRONOS 3 و NAUTILUS، و برای هر سازی که MTS (استاندارد کوک MIDI) را می‌پذیرد</translation>
    </message>
    <message>
        <source>by %1</source>
        <translation>از %1</translation>
    </message>
    <message>
        <source>Free for everyone • No license key required</source>
        <translation>رایگان برای همه • بدون نیاز به کلید مجوز</translation>
    </message>
    <message>
        <source>Made for musicians, with love. Music should bring us together, not cost us more.</source>
        <translation>با عشق، برای نوازندگان ساخته شده است. موسیقی باید ما را به هم نزدیک کند، نه اینکه هزینهٔ بیشتری بر ما بگذارد.</translation>
    </message>
    <message>
        <source>Support / Donate ❤️</source>
        <translation>حمایت / کمک مالی ❤️</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
</context>
<context>
    <name>velqora::ActionsRow</name>
    <message>
        <source>Transpose</source>
        <translation>انتقال</translation>
    </message>
    <message>
        <source>SEND FULL TUNING</source>
        <translation>ارسال کل کوک</translation>
    </message>
    <message>
        <source>Send all 12 notes to the instrument</source>
        <translation>ارسال هر 12 نت به ساز</translation>
    </message>
    <message>
        <source>Advanced MIDI</source>
        <translation>MIDI پیشرفته</translation>
    </message>
    <message>
        <source>Kronos 2, Kronos 3, Nautilus &amp; MTS • Other models pending verification</source>
        <translation>Kronos 2، Kronos 3، Nautilus و MTS • مدل‌های دیگر در انتظار بررسی</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>واگرد</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>ازنو</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>undo or redo, then the step</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>ذخیرهٔ پیش‌تنظیم</translation>
    </message>
    <message>
        <source>Save the tuning as a custom preset</source>
        <translation>ذخیرهٔ کوک به‌عنوان پیش‌تنظیم شخصی</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>ورود…</translation>
    </message>
    <message>
        <source>Import a 12-note Scala scale (.scl), with its keyboard mapping (.kbm)</source>
        <translation>ورود یک گام 12نتی Scala (.scl) همراه با نگاشت صفحه‌کلید آن (.kbm)</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>صدور…</translation>
    </message>
    <message>
        <source>Export the tuning as a Scala scale (.scl) and keyboard mapping (.kbm), or as an AnaMark tuning file (.tun) of all 128 notes</source>
        <translation>صدور کوک به‌صورت گام Scala (.scl) و نگاشت صفحه‌کلید (.kbm)، یا به‌صورت پروندهٔ کوک AnaMark (.tun) برای هر 128 نت</translation>
    </message>
    <message>
        <source>Save Library</source>
        <translation>ذخیرهٔ کتابخانه</translation>
    </message>
    <message>
        <source>Apply Transpose</source>
        <translation>اعمال انتقال</translation>
    </message>
    <message>
        <source>BY %1</source>
        <translation>از %1</translation>
    </message>
    <message>
        <source>• FREE EDITION</source>
        <translation>• نسخهٔ رایگان</translation>
    </message>
    <message>
        <source>Next Memory</source>
        <translation>حافظهٔ بعدی</translation>
    </message>
    <message>
        <source>Previous Memory</source>
        <translation>حافظهٔ قبلی</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>مقایسه</translation>
    </message>
</context>
<context>
    <name>velqora::BankFile</name>
    <message>
        <source>it is not a bank file (not a JSON object)</source>
        <translation>پروندهٔ بانک نیست (شیء JSON نیست)</translation>
    </message>
    <message>
        <source>it lacks the name, instrument, channel or slots of a bank</source>
        <translation>نام، ساز، کانال یا جایگاه‌های یک بانک را ندارد</translation>
    </message>
    <message>
        <source>its channel is not 1 to 16</source>
        <translation>کانالش از 1 تا 16 نیست</translation>
    </message>
    <message>
        <source>its slots are not 16 scales of a name, a root 0 to 11 and 12 cents from -99 to +99</source>
        <translation>جایگاه‌هایش 16 گام با یک نام، تونیک 0 تا 11 و 12 سنت از -99 تا +99 نیستند</translation>
    </message>
</context>
<context>
    <name>velqora::BankPlan</name>
    <message>
        <source>there is no such file</source>
        <translation>چنین پرونده‌ای نیست</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>خوانده نشد</translation>
    </message>
</context>
<context>
    <name>velqora::BankRequests</name>
    <message>
        <source>cannot write the bank &quot;%1&quot;: %2</source>
        <translation>بانک &quot;%1&quot; نوشته نمی‌شود: %2</translation>
    </message>
    <message>
        <source>user scales are written to Kronos 2, Kronos 3 and Nautilus, not &quot;%1&quot;</source>
        <translation>گام‌های کاربر در Kronos 2، Kronos 3 و Nautilus نوشته می‌شوند، نه در &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the bank &quot;%1&quot; has no scale to write</source>
        <translation>بانک &quot;%1&quot; گامی برای نوشتن ندارد</translation>
    </message>
</context>
<context>
    <name>velqora::BankStore</name>
    <message>
        <source>user-scales.json could not be read; it is kept and will be set aside as user-scales.json.damaged-… at the next write</source>
        <translation>user-scales.json خوانده نشد؛ نگه داشته می‌شود و در نوشتن بعدی با نام user-scales.json.damaged-… کنار گذاشته می‌شود</translation>
    </message>
    <message>
        <source>could not move the damaged user-scales.json aside</source>
        <translation>پروندهٔ آسیب‌دیدهٔ user-scales.json کنار گذاشته نشد</translation>
    </message>
    <message>
        <source>user-scales.json could not be saved (%1); it is tried again at the next write</source>
        <translation>user-scales.json ذخیره نشد (%1)؛ در نوشتن بعدی دوباره تلاش می‌شود</translation>
    </message>
</context>
<context>
    <name>velqora::BankWriter</name>
    <message>
        <source>User scales are written to Kronos 2, Kronos 3 and Nautilus</source>
        <translation>گام‌های کاربر در Kronos 2، Kronos 3 و Nautilus نوشته می‌شوند</translation>
    </message>
    <message>
        <source>No scale to write: put a tuning into a slot first</source>
        <translation>گامی برای نوشتن نیست: نخست کوکی را در یک جایگاه بگذارید</translation>
    </message>
    <message>
        <source>Select a MIDI destination first.</source>
        <translation>نخست یک مقصد MIDI برگزینید.</translation>
    </message>
    <message>
        <source>Writing cancelled: no scale was written completely</source>
        <translation>نوشتن لغو شد: هیچ گامی کامل نوشته نشد</translation>
    </message>
    <message>
        <source>Writing cancelled after Scale %1</source>
        <translation>نوشتن پس از گام %1 لغو شد</translation>
    </message>
    <message>
        <source>Writing cancelled after %1 scales: %2</source>
        <translation>نوشتن پس از %1 گام لغو شد: %2</translation>
    </message>
    <message>
        <source>Writing Scale %1 of 16…</source>
        <translation>در حال نوشتن گام %1 از 16…</translation>
    </message>
    <message>
        <source>Writing stopped at Scale %1: %2</source>
        <translation>نوشتن در گام %1 متوقف شد: %2</translation>
    </message>
    <message>
        <source>Wrote Scale %1</source>
        <translation>گام %1 نوشته شد</translation>
    </message>
    <message>
        <source>Wrote %1 scales: %2</source>
        <translation>%1 گام نوشته شد: %2</translation>
    </message>
</context>
<context>
    <name>velqora::CommandLine</name>
    <message>
        <source>Print the names of the MIDI destinations, one a line.</source>
        <translation>چاپ نام مقصدهای MIDI، هر کدام در یک سطر.</translation>
    </message>
    <message>
        <source>Print the names of the presets --send takes, one a line.</source>
        <translation>چاپ نام پیش‌تنظیم‌هایی که ‎--send‎ می‌پذیرد، هر کدام در یک سطر.</translation>
    </message>
    <message>
        <source>Send a tuning without opening a window: SOURCE is a .scl or .ascl file or the name of a preset in the library.</source>
        <translation>ارسال یک کوک بدون باز کردن پنجره: SOURCE یک پروندهٔ ‎.scl‎ یا ‎.ascl‎ یا نام یک پیش‌تنظیم در کتابخانه است.</translation>
    </message>
    <message>
        <source>With a .scl SOURCE: the keyboard mapping whose middle note is the tonic.</source>
        <translation>همراه با SOURCE از نوع ‎.scl‎: نگاشت صفحه‌کلیدی که نت میانی‌اش تونیک است.</translation>
    </message>
    <message>
        <source>The MIDI destination to send to, as --list-destinations prints it.</source>
        <translation>مقصد MIDI برای ارسال، همان‌گونه که ‎--list-destinations‎ چاپ می‌کند.</translation>
    </message>
    <message>
        <source>The user scale to write, 0 to %1 (default 0).</source>
        <translation>گام کاربری که نوشته می‌شود، از 0 تا %1 (پیش‌فرض 0).</translation>
    </message>
    <message>
        <source>The instrument&apos;s Global MIDI Channel, %1 to %2 (default %1); KORG instruments only.</source>
        <translation>کانال سراسری MIDI ساز، از %1 تا %2 (پیش‌فرض %1)؛ فقط سازهای KORG.</translation>
    </message>
    <message>
        <source>With the MIDI Tuning Standard: scale2 or scale1 (the real-time scale/octave tuning in its 2-byte or 1-byte form), note (single-note changes of all 128 keys) or bulk (the bulk tuning dump); default scale2.</source>
        <translation>با استاندارد کوک MIDI: scale2 یا scale1 (کوک بی‌درنگ گام/اکتاو در قالب 2 بایتی یا 1 بایتی)، note (تغییر تک‌نت برای هر 128 کلید) یا bulk (تخلیهٔ یکجای کوک)؛ پیش‌فرض scale2.</translation>
    </message>
    <message>
        <source>With the MIDI Tuning Standard: the device ID, all or 0 to 126 (default all).</source>
        <translation>با استاندارد کوک MIDI: شناسهٔ دستگاه، all یا از 0 تا 126 (پیش‌فرض all).</translation>
    </message>
    <message>
        <source>With --mts-format note or bulk: the tuning program written, 0 to 127 (default 0).</source>
        <translation>با ‎--mts-format note‎ یا ‎bulk‎: برنامهٔ کوکی که نوشته می‌شود، از 0 تا 127 (پیش‌فرض 0).</translation>
    </message>
    <message>
        <source>With --mts-format note or bulk: the pitch of A4 in Hz, 400 to 480 (default 440).</source>
        <translation>با ‎--mts-format note‎ یا ‎bulk‎: زیر و بمی A4 به هرتز، از 400 تا 480 (پیش‌فرض 440).</translation>
    </message>
    <message>
        <source>The instrument the messages are made for: %1 (default %2).</source>
        <translation>سازی که پیام‌ها برای آن ساخته می‌شوند: %1 (پیش‌فرض %2).</translation>
    </message>
    <message>
        <source>Edits a 12-note microtonal tuning and sends it to the instrument.
Without options it opens the window; FILE.scl [FILE.kbm] imports a scale into it once it shows.</source>
        <translation>یک کوک ریزپرده‌ای 12نتی را ویرایش می‌کند و به ساز می‌فرستد.
بدون گزینه پنجره را باز می‌کند؛ FILE.scl [FILE.kbm]‎ گامی را پس از نمایش پنجره در آن وارد می‌کند.</translation>
    </message>
    <message>
        <source>A scale to import into the window.</source>
        <translation>گامی برای ورود به پنجره.</translation>
    </message>
    <message>
        <source>no MIDI service could be reached</source>
        <translation>به هیچ سرویس MIDI دسترسی نشد</translation>
    </message>
    <message>
        <source>the destination is no longer there</source>
        <translation>مقصد دیگر وجود ندارد</translation>
    </message>
    <message>
        <source>the messages did not reach the destination: our port was not connected to it</source>
        <translation>پیام‌ها به مقصد نرسیدند: درگاه ما به آن وصل نبود</translation>
    </message>
    <message>
        <source>the MIDI server went away</source>
        <translation>سرور MIDI از دسترس خارج شد</translation>
    </message>
    <message>
        <source>the MIDI server does not answer (is it stopped or hung?)</source>
        <translation>سرور MIDI پاسخ نمی‌دهد (متوقف شده یا گیر کرده؟)</translation>
    </message>
    <message>
        <source>the MIDI service refused the messages</source>
        <translation>سرویس MIDI پیام‌ها را نپذیرفت</translation>
    </message>
    <message>
        <source>--%1 is given more than once; one run takes one</source>
        <translation>‎--%1‎ بیش از یک بار داده شده است؛ هر اجرا یکی می‌پذیرد</translation>
    </message>
    <message>
        <source>Usage: %1 [FILE.scl [FILE.kbm]]
       %1 --send SOURCE --to NAME [options]
       %1 --list-destinations | --list-presets</source>
        <translation>کاربرد: %1 [FILE.scl [FILE.kbm]]
       %1 --send SOURCE --to NAME [options]
       %1 --list-destinations | --list-presets</translation>
    </message>
    <message>
        <source>
Exit codes:
  0  done: the window closed, or the request was carried out
  1  understood but not carried out; one line on standard error says why
  2  the command line was not understood

Examples:
  %1 rast.scl rast.kbm
      opens the window and imports the scale with its keyboard mapping
  %1 --send Bayati --to &quot;KRONOS:KRONOS MIDI 1 28:0&quot; --slot 3
      writes the preset Bayati into user scale 3 of a Kronos 3, with no window
</source>
        <translation>
کدهای خروج:
  0  انجام شد: پنجره بسته شد یا درخواست اجرا شد
  1  فهمیده شد ولی اجرا نشد؛ یک سطر در خطای استاندارد علت را می‌گوید
  2  خط فرمان فهمیده نشد

نمونه‌ها:
  %1 rast.scl rast.kbm
      پنجره را باز می‌کند و گام را با نگاشت صفحه‌کلیدش وارد می‌کند
  %1 --send Bayati --to &quot;KRONOS:KRONOS MIDI 1 28:0&quot; --slot 3
      پیش‌تنظیم Bayati را بدون پنجره در گام کاربری 3 یک Kronos 3 می‌نویسد
</translation>
    </message>
    <message>
        <source>the preset library %1 cannot be read</source>
        <translation>کتابخانهٔ پیش‌تنظیم‌ها %1 خوانده نمی‌شود</translation>
    </message>
    <message>
        <source>the preset library (presets.json) could not be read; looking for &quot;%1&quot; among the built-in presets</source>
        <translation>کتابخانهٔ پیش‌تنظیم‌ها (presets.json) خوانده نشد؛ &quot;%1&quot; در میان پیش‌تنظیم‌های داخلی جست‌وجو می‌شود</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Scala scale (.scl) and no preset has that name</source>
        <translation>&quot;%1&quot; گام Scala (.scl) نیست و هیچ پیش‌تنظیمی این نام را ندارد</translation>
    </message>
    <message>
        <source>no preset named &quot;%1&quot; in the library</source>
        <translation>پیش‌تنظیمی با نام &quot;%1&quot; در کتابخانه نیست</translation>
    </message>
    <message>
        <source>the preset &quot;%1&quot; does not hold twelve notes</source>
        <translation>پیش‌تنظیم &quot;%1&quot; دوازده نت ندارد</translation>
    </message>
    <message>
        <source>--%1 goes with --instrument &quot;%2&quot;</source>
        <translation>‎--%1‎ همراه با ‎--instrument &quot;%2&quot;‎ به کار می‌رود</translation>
    </message>
    <message>
        <source>--mts-format takes scale2, scale1, note or bulk, not &quot;%1&quot;</source>
        <translation>‎--mts-format‎ مقدار scale2، scale1، note یا bulk می‌پذیرد، نه &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--device takes all or a number from 0 to %1, not &quot;%2&quot;</source>
        <translation>‎--device‎ مقدار all یا عددی از 0 تا %1 می‌پذیرد، نه &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--program takes a number from 0 to %1, not &quot;%2&quot;</source>
        <translation>‎--program‎ عددی از 0 تا %1 می‌پذیرد، نه &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--a4 takes a frequency from %1 to %2 Hz, not &quot;%3&quot;</source>
        <translation>‎--a4‎ بسامدی از %1 تا %2 هرتز می‌پذیرد، نه &quot;%3&quot;</translation>
    </message>
    <message>
        <source>--send needs --to NAME (see --list-destinations)</source>
        <translation>‎--send‎ به ‎--to NAME‎ نیاز دارد (‎--list-destinations‎ را ببینید)</translation>
    </message>
    <message>
        <source>unsupported instrument &quot;%1&quot; (choose one of %2)</source>
        <translation>ساز پشتیبانی‌نشده &quot;%1&quot; (یکی از این‌ها را برگزینید: %2)</translation>
    </message>
    <message>
        <source>--slot takes a whole number, not &quot;%1&quot;</source>
        <translation>‎--slot‎ عددی صحیح می‌پذیرد، نه &quot;%1&quot;</translation>
    </message>
    <message>
        <source>slot %1 is out of range (0 to %2)</source>
        <translation>جایگاه %1 خارج از محدوده است (0 تا %2)</translation>
    </message>
    <message>
        <source>--channel takes a number from %1 to %2, not &quot;%3&quot;</source>
        <translation>‎--channel‎ عددی از %1 تا %2 می‌پذیرد، نه &quot;%3&quot;</translation>
    </message>
    <message>
        <source>--kbm goes with a .scl SOURCE</source>
        <translation>‎--kbm‎ با SOURCE از نوع ‎.scl‎ به کار می‌رود</translation>
    </message>
    <message>
        <source>no MIDI server answers: neither the ALSA sequencer nor a JACK server could be reached</source>
        <translation>هیچ سرور MIDI پاسخ نمی‌دهد: نه به ترتیب‌دهندهٔ ALSA دسترسی شد و نه به سرور JACK</translation>
    </message>
    <message>
        <source>no MIDI destination named &quot;%1&quot; (see --list-destinations)</source>
        <translation>مقصد MIDI با نام &quot;%1&quot; وجود ندارد (‎--list-destinations‎ را ببینید)</translation>
    </message>
    <message>
        <source>files to import open the window; they do not go with --send, --list-destinations or --list-presets</source>
        <translation>پرونده‌های ورودی پنجره را باز می‌کنند؛ با ‎--send‎، ‎--list-destinations‎ یا ‎--list-presets‎ به کار نمی‌روند</translation>
    </message>
    <message>
        <source>--%1 and --%2 are separate requests</source>
        <translation>‎--%1‎ و ‎--%2‎ درخواست‌های جداگانه‌اند</translation>
    </message>
    <message>
        <source>--%1 goes with --send</source>
        <translation>‎--%1‎ همراه با ‎--send‎ به کار می‌رود</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Scala file; the window imports FILE.scl [FILE.kbm]</source>
        <translation>&quot;%1&quot; پروندهٔ Scala نیست؛ پنجره ‎FILE.scl [FILE.kbm]‎ را وارد می‌کند</translation>
    </message>
    <message>
        <source>at most two files: FILE.scl [FILE.kbm]</source>
        <translation>حداکثر دو پرونده: ‎FILE.scl [FILE.kbm]‎</translation>
    </message>
    <message>
        <source>two scales given; the window imports one FILE.scl, with at most one FILE.kbm</source>
        <translation>دو گام داده شده است؛ پنجره یک ‎FILE.scl‎ را با حداکثر یک ‎FILE.kbm‎ وارد می‌کند</translation>
    </message>
    <message>
        <source>two keyboard mappings given; the window imports one FILE.scl with one FILE.kbm</source>
        <translation>دو نگاشت صفحه‌کلید داده شده است؛ پنجره یک ‎FILE.scl‎ را با یک ‎FILE.kbm‎ وارد می‌کند</translation>
    </message>
    <message>
        <source>a keyboard mapping (.kbm) maps a scale; name the scale too: FILE.scl FILE.kbm</source>
        <translation>نگاشت صفحه‌کلید (.kbm) گامی را نگاشت می‌کند؛ نام گام را هم بدهید: ‎FILE.scl FILE.kbm‎</translation>
    </message>
    <message>
        <source>cannot open a window: no display; without one, send a tuning with --send SOURCE --to NAME (see --help)</source>
        <translation>پنجره باز نمی‌شود: نمایشگری نیست؛ بدون آن، کوک را با ‎--send SOURCE --to NAME‎ بفرستید (‎--help‎ را ببینید)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names more than one preset in another case; give its exact name</source>
        <translation>&quot;%1&quot; با حروف کوچک و بزرگ دیگر بر بیش از یک پیش‌تنظیم دلالت دارد؛ نام دقیقش را بدهید</translation>
    </message>
    <message>
        <source>--%1 goes with --mts-format note or bulk, not %2</source>
        <translation>‎--%1‎ با ‎--mts-format note‎ یا ‎bulk‎ به کار می‌رود، نه با %2</translation>
    </message>
    <message>
        <source>With --mts-format note or bulk: after the tuning, choose its program on MIDI channel CHANNEL, 1 to 16 (RPN 3), for synthesizers that play a program only once it is chosen.</source>
        <translation>با ‎--mts-format note‎ یا ‎bulk‎: پس از کوک، برنامهٔ آن را روی کانال MIDI CHANNEL، از 1 تا 16 (RPN 3) برگزین، برای سینتی‌سایزرهایی که برنامه را تنها پس از انتخاب می‌نوازند.</translation>
    </message>
    <message>
        <source>Write every filled slot of a bank file (as the window&apos;s Save Bank… writes it) into the instrument&apos;s user scales, to the instrument and channel the bank names unless --instrument or --channel say otherwise.</source>
        <translation>هر جایگاه پرِ یک پروندهٔ بانک (همان‌گونه که «ذخیرهٔ بانک…» پنجره می‌نویسد) را در گام‌های کاربری ساز بنویس، به ساز و کانالی که بانک نام می‌برد، مگر ‎--instrument‎ یا ‎--channel‎ چیز دیگری بگویند.</translation>
    </message>
    <message>
        <source>With --send: send only the notes that differ from what the slot was last written with from here (all twelve when that is not known).</source>
        <translation>با ‎--send‎: فقط نت‌هایی را بفرست که با آخرین نوشتهٔ جایگاه از اینجا فرق دارند (هر دوازده نت وقتی آن معلوم نیست).</translation>
    </message>
    <message>
        <source>not confirmed: the destination went away</source>
        <translation>تأیید نشد: مقصد از دست رفت</translation>
    </message>
    <message>
        <source>--select-program takes a MIDI channel from 1 to 16, not &quot;%1&quot;</source>
        <translation>‎--select-program‎ کانال MIDI از 1 تا 16 می‌پذیرد، نه &quot;%1&quot;</translation>
    </message>
    <message>
        <source>MIDI send failed: %1</source>
        <translation>ارسال MIDI ناموفق بود: %1</translation>
    </message>
    <message>
        <source>--%1 does not go with --write-bank</source>
        <translation>‎--%1‎ با ‎--write-bank‎ به کار نمی‌رود</translation>
    </message>
    <message>
        <source>--write-bank needs --to NAME (see --list-destinations)</source>
        <translation>‎--write-bank‎ به ‎--to NAME‎ نیاز دارد (‎--list-destinations‎ را ببینید)</translation>
    </message>
</context>
<context>
    <name>velqora::ContentView</name>
    <message>
        <source>Load %1</source>
        <translation>بارگذاری %1</translation>
    </message>
    <message>
        <source>%1 would be larger than %2 MiB, too large to be read back</source>
        <translation>%1 بزرگ‌تر از %2 مگابایت می‌شد، بزرگ‌تر از آنکه دوباره خوانده شود</translation>
    </message>
    <message>
        <source>could not move the damaged %1 aside</source>
        <translation>پروندهٔ آسیب‌دیدهٔ %1 کنار گذاشته نشد</translation>
    </message>
    <message>
        <source>the presets could not be encoded</source>
        <translation>پیش‌تنظیم‌ها رمزگذاری نشدند</translation>
    </message>
    <message>
        <source>the memory slots could not be encoded</source>
        <translation>جایگاه‌های حافظه رمزگذاری نشدند</translation>
    </message>
    <message>
        <source>Saved slot %1</source>
        <translation>جایگاه %1 ذخیره شد</translation>
    </message>
    <message>
        <source>Slot %1 is empty</source>
        <translation>جایگاه %1 خالی است</translation>
    </message>
    <message>
        <source>Loaded %1</source>
        <translation>%1 بارگذاری شد</translation>
    </message>
    <message>
        <source>Named %1</source>
        <translation>نام %1 داده شد</translation>
    </message>
    <message>
        <source>Deleted slot %1</source>
        <translation>جایگاه %1 حذف شد</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>ورود %1</translation>
    </message>
    <message>
        <source>Imported %1</source>
        <translation>%1 وارد شد</translation>
    </message>
    <message>
        <source>Imported %1 with %2</source>
        <translation>%1 همراه با %2 وارد شد</translation>
    </message>
    <message>
        <source>Imported %1 without a .kbm (keys in order)</source>
        <translation>%1 بدون .kbm وارد شد (کلیدها به ترتیب)</translation>
    </message>
    <message>
        <source>take one .scl file, and with it at most one .kbm file</source>
        <translation>یک پروندهٔ .scl و همراه آن حداکثر یک پروندهٔ .kbm بردارید</translation>
    </message>
    <message>
        <source>the tuning does not hold twelve usable offsets</source>
        <translation>کوک دوازده جابه‌جایی قابل‌استفاده ندارد</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Exported %1 and %2</source>
        <translation>%1 و %2 صادر شد</translation>
    </message>
    <message>
        <source>Reset Scale</source>
        <translation>بازنشانی گام</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>انتقال</translation>
    </message>
    <message>
        <source>My Maqam</source>
        <translation>دستگاه من</translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation>%1 صادر شد</translation>
    </message>
    <message>
        <source>Change Root</source>
        <translation>تغییر تونیک</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>ویرایش %1</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>ویرایش</translation>
    </message>
    <message>
        <source>Imported %1; %2</source>
        <translation>%1 وارد شد؛ %2</translation>
    </message>
    <message>
        <source>Imported %1 with %2; %3</source>
        <translation>%1 همراه با %2 وارد شد؛ %3</translation>
    </message>
</context>
<context>
    <name>velqora::ControlsCard</name>
    <message>
        <source>STUDIO CONTROLS</source>
        <translation>کنترل‌های استودیو</translation>
    </message>
</context>
<context>
    <name>velqora::ControlsMemoryBlock</name>
    <message>
        <source>USER MEMORY SLOTS</source>
        <translation>جایگاه‌های حافظهٔ کاربر</translation>
    </message>
    <message>
        <source>Unsaved changes in selected memory</source>
        <translation>تغییرات ذخیره‌نشده در حافظهٔ انتخاب‌شده</translation>
    </message>
    <message>
        <source>Save to Slot</source>
        <translation>ذخیره در جایگاه</translation>
    </message>
    <message>
        <source>Rename Slot</source>
        <translation>تغییر نام جایگاه</translation>
    </message>
    <message>
        <source>Delete Slot</source>
        <translation>حذف جایگاه</translation>
    </message>
    <message numerus="yes">
        <source>%n CUSTOM TUNINGS</source>
        <translation>
            <numerusform>%n کوک شخصی</numerusform>
        </translation>
    </message>
    <message>
        <source>Memory %1</source>
        <translation>حافظهٔ %1</translation>
    </message>
</context>
<context>
    <name>velqora::ControlsMtsOptions</name>
    <message>
        <source>2-byte</source>
        <translation>2 بایتی</translation>
    </message>
    <message>
        <source>1-byte</source>
        <translation>1 بایتی</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>تک‌نت</translation>
    </message>
    <message>
        <source>Bulk</source>
        <translation>یکجا</translation>
    </message>
    <message>
        <source>Real-time scale/octave tuning, 2-byte form</source>
        <translation>کوک بی‌درنگ گام/اکتاو، قالب 2 بایتی</translation>
    </message>
    <message>
        <source>Real-time single-note tuning change</source>
        <translation>تغییر بی‌درنگ کوک تک‌نت</translation>
    </message>
    <message>
        <source>Non-real-time bulk tuning dump</source>
        <translation>تخلیهٔ یکجای کوک (غیربی‌درنگ)</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>قالب</translation>
    </message>
    <message>
        <source>All</source>
        <translation>همه</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>دستگاه MIDI</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>برنامه</translation>
    </message>
    <message>
        <source>The pitch of A4 the absolute pitches are reckoned from</source>
        <translation>زیر و بمی A4 که زیر و بمی‌های مطلق از آن حساب می‌شوند</translation>
    </message>
    <message>
        <source>live edits as single-note changes</source>
        <translation>ویرایش‌های زنده به‌صورت تغییر تک‌نت</translation>
    </message>
    <message>
        <source>Real-time scale/octave tuning, 1-byte form (−64…+63 cents)</source>
        <translation>کوک بی‌درنگ گام/اکتاو، قالب 1 بایتی (⁦−64…+63⁩ سنت)</translation>
    </message>
    <message>
        <source>The device ID the messages are for: All (7F) or 0…126</source>
        <translation>شناسهٔ دستگاهی که پیام‌ها برای آن است: همه (7F) یا 0…126</translation>
    </message>
    <message>
        <source>The tuning program the messages write, 0…127</source>
        <translation>برنامهٔ کوکی که پیام‌ها می‌نویسند، 0…127</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>خاموش</translation>
    </message>
    <message>
        <source>After each send, choose the tuning program written on this channel (RPN 3), for synthesizers that play a program only once it is chosen</source>
        <translation>پس از هر ارسال، برنامهٔ کوک نوشته‌شده را روی این کانال برگزین (RPN 3)، برای سینتی‌سایزرهایی که برنامه را تنها پس از انتخاب می‌نوازند</translation>
    </message>
    <message>
        <source>Select the tuning program on channel</source>
        <translation>انتخاب برنامهٔ کوک روی کانال</translation>
    </message>
</context>
<context>
    <name>velqora::ControlsSourceRow</name>
    <message>
        <source>Instrument</source>
        <translation>ساز</translation>
    </message>
    <message>
        <source>Preset actions</source>
        <translation>کارهای پیش‌تنظیم</translation>
    </message>
    <message>
        <source>Rename Preset…</source>
        <translation>تغییر نام پیش‌تنظیم…</translation>
    </message>
    <message>
        <source>Delete Preset…</source>
        <translation>حذف پیش‌تنظیم…</translation>
    </message>
    <message>
        <source>Rename Preset</source>
        <translation>تغییر نام پیش‌تنظیم</translation>
    </message>
    <message>
        <source>Save Name</source>
        <translation>ذخیرهٔ نام</translation>
    </message>
    <message>
        <source>Delete the preset %1?</source>
        <translation>پیش‌تنظیم %1 حذف شود؟</translation>
    </message>
    <message>
        <source>It leaves the Preset list and the saved library. The current tuning does not change.</source>
        <translation>از فهرست پیش‌تنظیم‌ها و کتابخانهٔ ذخیره‌شده بیرون می‌رود. کوک کنونی تغییر نمی‌کند.</translation>
    </message>
    <message>
        <source>Delete Preset</source>
        <translation>حذف پیش‌تنظیم</translation>
    </message>
    <message>
        <source>Rename or delete this preset</source>
        <translation>تغییر نام یا حذف این پیش‌تنظیم</translation>
    </message>
    <message>
        <source>Built-in presets cannot be renamed or deleted</source>
        <translation>پیش‌تنظیم‌های داخلی را نمی‌توان تغییر نام داد یا حذف کرد</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>پیش‌تنظیم</translation>
    </message>
    <message>
        <source>Root</source>
        <translation>تونیک</translation>
    </message>
    <message>
        <source>User Scale</source>
        <translation>گام کاربر</translation>
    </message>
    <message>
        <source>Selected User Scale %1</source>
        <translation>گام کاربر انتخاب‌شده %1</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>بارگذاری</translation>
    </message>
</context>
<context>
    <name>velqora::ControlsStatusRow</name>
    <message>
        <source>Unsaved tuning changes</source>
        <translation>تغییرات ذخیره‌نشدهٔ کوک</translation>
    </message>
    <message>
        <source>Preset loaded</source>
        <translation>پیش‌تنظیم بارگذاری شد</translation>
    </message>
    <message>
        <source>No MIDI destinations — connect the instrument, then Refresh</source>
        <translation>مقصد MIDI نیست — ساز را وصل کنید، سپس تازه‌سازی</translation>
    </message>
    <message>
        <source>MIDI OUT</source>
        <translation>خروجی MIDI</translation>
    </message>
    <message>
        <source>No MIDI destinations</source>
        <translation>مقصد MIDI نیست</translation>
    </message>
    <message>
        <source>MIDI destinations available</source>
        <translation>مقصدهای MIDI در دسترس‌اند</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تازه‌سازی</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>کانال</translation>
    </message>
    <message>
        <source>The Global MIDI Channel set on the instrument</source>
        <translation>کانال سراسری MIDI که روی ساز تنظیم شده است</translation>
    </message>
    <message>
        <source>Only the KORG instruments have a Global MIDI Channel; this message reaches every channel</source>
        <translation>فقط سازهای KORG کانال سراسری MIDI دارند؛ این پیام به همهٔ کانال‌ها می‌رسد</translation>
    </message>
</context>
<context>
    <name>velqora::DeleteMemoryConfirmation</name>
    <message>
        <source>Delete selected memory?</source>
        <translation>حافظهٔ انتخاب‌شده حذف شود؟</translation>
    </message>
    <message>
        <source>The saved name and tuning will be removed from this slot. The current keyboard tuning will not change.</source>
        <translation>نام و کوک ذخیره‌شده از این جایگاه پاک می‌شوند. کوک کنونی صفحه‌کلید تغییر نمی‌کند.</translation>
    </message>
    <message>
        <source>Delete Saved Memory</source>
        <translation>حذف حافظهٔ ذخیره‌شده</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>انصراف</translation>
    </message>
</context>
<context>
    <name>velqora::DonateSheet</name>
    <message>
        <source>Support VELQORA</source>
        <translation>حمایت از VELQORA</translation>
    </message>
    <message>
        <source>VELQORA is 100% free. Donations are entirely optional.</source>
        <translation>VELQORA صددرصد رایگان است. کمک مالی کاملاً اختیاری است.</translation>
    </message>
    <message>
        <source>Donations are not set up in this build.</source>
        <translation>کمک مالی در این ساخت راه‌اندازی نشده است.</translation>
    </message>
    <message>
        <source>Donate via PayPal</source>
        <translation>کمک مالی با PayPal</translation>
    </message>
    <message>
        <source>IRIS Payments</source>
        <translation>پرداخت IRIS</translation>
    </message>
    <message>
        <source>Copy IRIS mobile number</source>
        <translation>رونوشت شمارهٔ همراه IRIS</translation>
    </message>
    <message>
        <source>In your banking app, choose IRIS transfer and enter the mobile number above.</source>
        <translation>در برنامهٔ بانکی‌تان، انتقال IRIS را برگزینید و شمارهٔ همراه بالا را وارد کنید.</translation>
    </message>
    <message>
        <source>Thank you for supporting independent music software!</source>
        <translation>سپاس از حمایت شما از نرم‌افزار موسیقی مستقل!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
</context>
<context>
    <name>velqora::EditorTexts</name>
    <message>
        <source>Live MIDI is OFF</source>
        <translation>MIDI زنده خاموش است</translation>
    </message>
    <message>
        <source>Live MIDI supported for Kronos 2, Kronos 3, Nautilus and MTS</source>
        <translation>MIDI زنده برای Kronos 2، Kronos 3، Nautilus و MTS پشتیبانی می‌شود</translation>
    </message>
    <message>
        <source>Select Kronos 2, Kronos 3, Nautilus or MTS for MIDI sending</source>
        <translation>برای ارسال MIDI یکی از Kronos 2، Kronos 3، Nautilus یا MTS را برگزینید</translation>
    </message>
    <message>
        <source>Save failed: %1</source>
        <translation>ذخیره ناموفق بود: %1</translation>
    </message>
    <message>
        <source>Import failed: %1</source>
        <translation>ورود ناموفق بود: %1</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation>صدور ناموفق بود: %1</translation>
    </message>
    <message>
        <source>no folder for application data</source>
        <translation>پوشه‌ای برای داده‌های برنامه نیست</translation>
    </message>
    <message>
        <source>Choose a slot, then save your tuning.</source>
        <translation>یک جایگاه برگزینید، سپس کوکتان را ذخیره کنید.</translation>
    </message>
</context>
<context>
    <name>velqora::HeaderMidiPill</name>
    <message>
        <source>MIDI SEND FAILED</source>
        <translation>ارسال MIDI ناموفق</translation>
    </message>
    <message>
        <source>MIDI READY</source>
        <translation>MIDI آماده</translation>
    </message>
    <message>
        <source>SELECT MIDI OUT</source>
        <translation>خروجی MIDI را برگزینید</translation>
    </message>
</context>
<context>
    <name>velqora::HeaderView</name>
    <message>
        <source>About VELQORA</source>
        <translation>دربارهٔ VELQORA</translation>
    </message>
    <message>
        <source>MODERN STUDIO PRO   /   LIVE MICROTONAL TUNING</source>
        <translation>استودیوی مدرن حرفه‌ای   /   کوک ریزپرده‌ای زنده</translation>
    </message>
</context>
<context>
    <name>velqora::KeyboardCard</name>
    <message>
        <source>STUDIO KEYBED</source>
        <translation>صفحه‌کلید استودیو</translation>
    </message>
    <message>
        <source>12-NOTE MICROTONAL CONTROLLER  •  REAL-TIME MIDI</source>
        <translation>کنترلر ریزپرده‌ای 12 نتی  •  MIDI بی‌درنگ</translation>
    </message>
    <message>
        <source>LIVE MIDI</source>
        <translation>MIDI زنده</translation>
    </message>
    <message>
        <source>Live piano keyboard</source>
        <translation>صفحه‌کلید زندهٔ پیانو</translation>
    </message>
    <message>
        <source>CLICK TO SEND</source>
        <translation>برای ارسال کلیک کنید</translation>
    </message>
    <message>
        <source>HOLD TO TUNE</source>
        <translation>برای کوک نگه دارید</translation>
    </message>
    <message>
        <source>REAL-TIME SYSEx</source>
        <translation>SysEx بی‌درنگ</translation>
    </message>
</context>
<context>
    <name>velqora::Language</name>
    <message>
        <source>System</source>
        <translation>سیستم</translation>
    </message>
</context>
<context>
    <name>velqora::LanguagePickers</name>
    <message>
        <source>Automatic</source>
        <comment>note names that follow the language</comment>
        <translation>خودکار</translation>
    </message>
    <message>
        <source>C D E</source>
        <comment>note names by letter</comment>
        <translation>C D E</translation>
    </message>
    <message>
        <source>Do Re Mi</source>
        <comment>note names by solfege syllable</comment>
        <translation>دو ر می</translation>
    </message>
    <message>
        <source>The language of the window; System follows the desktop&apos;s</source>
        <translation>زبان پنجره؛ «سیستم» از زبان میزکار پیروی می‌کند</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>زبان</translation>
    </message>
    <message>
        <source>How notes are named: by letter or by solfège syllable; Automatic follows the language. Files and MIDI are the same either way.</source>
        <translation>شیوهٔ نام‌گذاری نت‌ها: با حرف یا با هجای سلفژ؛ «خودکار» از زبان پیروی می‌کند. پرونده‌ها و MIDI در هر دو حالت یکسان‌اند.</translation>
    </message>
    <message>
        <source>Note names</source>
        <translation>نام نت‌ها</translation>
    </message>
</context>
<context>
    <name>velqora::LearnMidiMenu</name>
    <message>
        <source>Learn MIDI</source>
        <translation>یادگیری MIDI</translation>
    </message>
    <message>
        <source>Forget MIDI</source>
        <translation>فراموشی MIDI</translation>
    </message>
    <message>
        <source>%1: move a pedal, pad or key…</source>
        <translation>%1: یک پدال، پد یا کلید را حرکت دهید…</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: not bound</source>
        <translation>%1: وصل نشده</translation>
    </message>
</context>
<context>
    <name>velqora::LivePianoKeyboard</name>
    <message>
        <source>Tune cents</source>
        <translation>کوک سنت‌ها</translation>
    </message>
    <message>
        <source>Piano keyboard</source>
        <translation>صفحه‌کلید پیانو</translation>
    </message>
    <message>
        <source>%1, %2 cents</source>
        <translation>%1، %2 سنت</translation>
    </message>
    <message>
        <source>Click: send %1 • Hold: tune cents</source>
        <translation>کلیک: ارسال %1 • نگه‌داشتن: کوک سنت‌ها</translation>
    </message>
    <message>
        <source>Keys A W S E D F T G Y H U J K: play %1 … %1′ while held (Sound on; nothing is sent)</source>
        <translation>کلیدهای A W S E D F T G Y H U J K: تا وقتی نگه داشته شوند %1 تا %1′ را می‌نوازند (با صدای روشن؛ چیزی فرستاده نمی‌شود)</translation>
    </message>
    <message>
        <source>← → Home End: move the marker • Space: click it • Shift+Space: hold it</source>
        <translation>← → Home End: جابه‌جایی نشانگر • Space: کلیک روی آن • Shift+Space: نگه‌داشتن آن</translation>
    </message>
</context>
<context>
    <name>velqora::MIDIManager</name>
    <message>
        <source>Scale %1</source>
        <translation>گام %1</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>آماده</translation>
    </message>
    <message>
        <source>MIDI refresh failed (%1)</source>
        <translation>تازه‌سازی MIDI ناموفق بود (%1)</translation>
    </message>
    <message>
        <source>no MIDI service could be reached</source>
        <translation>به هیچ سرویس MIDI دسترسی نشد</translation>
    </message>
    <message>
        <source>the destination is unknown</source>
        <translation>مقصد ناشناخته است</translation>
    </message>
    <message>
        <source>the destination is gone</source>
        <translation>مقصد از دست رفت</translation>
    </message>
    <message>
        <source>the destination could not be connected</source>
        <translation>اتصال به مقصد برقرار نشد</translation>
    </message>
    <message>
        <source>the MIDI service refused the message</source>
        <translation>سرویس MIDI پیام را نپذیرفت</translation>
    </message>
    <message>
        <source>the MIDI server stopped</source>
        <translation>سرور MIDI متوقف شد</translation>
    </message>
    <message>
        <source>the MIDI server did not answer in time</source>
        <translation>سرور MIDI به‌موقع پاسخ نداد</translation>
    </message>
    <message>
        <source>MIDI send failed (%1)</source>
        <translation>ارسال MIDI ناموفق بود (%1)</translation>
    </message>
    <message>
        <source>MIDI send failed: %1 (%2)</source>
        <translation>ارسال MIDI ناموفق بود: %1 (%2)</translation>
    </message>
    <message>
        <source>Unsupported instrument</source>
        <translation>ساز پشتیبانی‌نشده</translation>
    </message>
    <message>
        <source>Invalid scale</source>
        <translation>گام نامعتبر</translation>
    </message>
    <message>
        <source>Select a MIDI destination first.</source>
        <translation>نخست یک مقصد MIDI برگزینید.</translation>
    </message>
    <message>
        <source>%1 %2 sent • %3</source>
        <translation>%1 %2 فرستاده شد • %3</translation>
    </message>
    <message numerus="yes">
        <source>%n notes sent • MTS</source>
        <translation>
            <numerusform>%n نت فرستاده شد • MTS</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notes sent • %1</source>
        <translation>
            <numerusform>%n نت فرستاده شد • %1</numerusform>
        </translation>
    </message>
    <message>
        <source>All notes off sent • 16 channels</source>
        <translation>خاموشی همهٔ نت‌ها فرستاده شد • 16 کانال</translation>
    </message>
</context>
<context>
    <name>velqora::MainWindowView</name>
    <message>
        <source>The session could not be saved (%1); close the window again to quit without it</source>
        <translation>نشست ذخیره نشد (%1)؛ برای خروج بدون آن پنجره را دوباره ببندید</translation>
    </message>
</context>
<context>
    <name>velqora::MaqamNames</name>
    <message>
        <source>Rast</source>
        <translation>راست</translation>
    </message>
    <message>
        <source>Bayati</source>
        <translation>بیات</translation>
    </message>
    <message>
        <source>Sikah</source>
        <translation>سه‌گاه</translation>
    </message>
    <message>
        <source>Hijaz</source>
        <translation>حجاز</translation>
    </message>
    <message>
        <source>Saba</source>
        <translation>صبا</translation>
    </message>
    <message>
        <source>Nahawand</source>
        <translation>نهاوند</translation>
    </message>
    <message>
        <source>Ajam</source>
        <translation>عجم</translation>
    </message>
    <message>
        <source>Kurd</source>
        <translation>کرد</translation>
    </message>
    <message>
        <source>Nakriz</source>
        <translation>نکریز</translation>
    </message>
    <message>
        <source>Huzam</source>
        <translation>هزام</translation>
    </message>
    <message>
        <source>Jiharkah</source>
        <translation>جهارکاه</translation>
    </message>
    <message>
        <source>Suznak</source>
        <translation>سوزناک</translation>
    </message>
    <message>
        <source>Uşşak</source>
        <translation>عشاق</translation>
    </message>
    <message>
        <source>Hicaz</source>
        <translation>حجاز</translation>
    </message>
    <message>
        <source>Hüzzam</source>
        <translation>هزام</translation>
    </message>
    <message>
        <source>Segâh</source>
        <translation>سه‌گاه</translation>
    </message>
    <message>
        <source>Nihavend</source>
        <translation>نهاوند</translation>
    </message>
    <message>
        <source>Kürdî</source>
        <translation>کردی</translation>
    </message>
    <message>
        <source>Shur</source>
        <translation>شور</translation>
    </message>
    <message>
        <source>Homayun</source>
        <translation>همایون</translation>
    </message>
    <message>
        <source>Chahargah</source>
        <translation>چهارگاه</translation>
    </message>
    <message>
        <source>Mahur</source>
        <translation>ماهور</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>عربی</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>ترکی</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>ایرانی</translation>
    </message>
    <message>
        <source>quarter tones</source>
        <translation>ربع‌پرده‌ها</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <comment>maqam (tradition, how it is tuned)</comment>
        <translation>%1 (%2، %3)</translation>
    </message>
</context>
<context>
    <name>velqora::MemoryCell</name>
    <message>
        <source>Empty</source>
        <translation>خالی</translation>
    </message>
    <message>
        <source>Memory %1, %2</source>
        <translation>حافظهٔ %1، %2</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>انتخاب‌شده</translation>
    </message>
</context>
<context>
    <name>velqora::MidiControl</name>
    <message>
        <source>CC %1</source>
        <translation>CC %1</translation>
    </message>
    <message>
        <source>Note %1%2</source>
        <translation>نت %1%2</translation>
    </message>
    <message>
        <source>Program %1</source>
        <translation>برنامهٔ %1</translation>
    </message>
    <message>
        <source>%1 · Ch %2</source>
        <translation>%1 · کانال %2</translation>
    </message>
</context>
<context>
    <name>velqora::NoteEditor</name>
    <message>
        <source>TUNE</source>
        <translation>کوک</translation>
    </message>
    <message>
        <source>TUNE %1</source>
        <translation>کوک %1</translation>
    </message>
    <message>
        <source>%1 cents</source>
        <translation>%1 سنت</translation>
    </message>
    <message>
        <source>−%1 cents</source>
        <translation>−%1 سنت</translation>
    </message>
    <message>
        <source>Changes are applied live</source>
        <translation>تغییرها زنده اعمال می‌شوند</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تمام</translation>
    </message>
</context>
<context>
    <name>velqora::NoteNames</name>
    <message>
        <source>Do</source>
        <comment>solfege syllable of C</comment>
        <translation>دو</translation>
    </message>
    <message>
        <source>Re</source>
        <comment>solfege syllable of D</comment>
        <translation>ر</translation>
    </message>
    <message>
        <source>Mi</source>
        <comment>solfege syllable of E</comment>
        <translation>می</translation>
    </message>
    <message>
        <source>Fa</source>
        <comment>solfege syllable of F</comment>
        <translation>فا</translation>
    </message>
    <message>
        <source>Sol</source>
        <comment>solfege syllable of G</comment>
        <translation>سل</translation>
    </message>
    <message>
        <source>La</source>
        <comment>solfege syllable of A</comment>
        <translation>لا</translation>
    </message>
    <message>
        <source>Si</source>
        <comment>solfege syllable of B</comment>
        <translation>سی</translation>
    </message>
</context>
<context>
    <name>velqora::PanelKit</name>
    <message>
        <source>Cancel</source>
        <translation>انصراف</translation>
    </message>
</context>
<context>
    <name>velqora::PresetNames</name>
    <message>
        <source>Equal Temperament</source>
        <translation>تعدیل مساوی</translation>
    </message>
</context>
<context>
    <name>velqora::QuestionSheet</name>
    <message>
        <source>Cancel</source>
        <translation>انصراف</translation>
    </message>
</context>
<context>
    <name>velqora::RenameMemorySheet</name>
    <message>
        <source>Rename Memory %1</source>
        <translation>تغییر نام حافظهٔ %1</translation>
    </message>
    <message>
        <source>Memory name</source>
        <translation>نام حافظه</translation>
    </message>
    <message>
        <source>Save Name</source>
        <translation>ذخیرهٔ نام</translation>
    </message>
</context>
<context>
    <name>velqora::ResetScaleButton</name>
    <message>
        <source>RESET SCALE</source>
        <translation>بازنشانی گام</translation>
    </message>
    <message>
        <source>Reset all 12 notes to 0 cents; send to Kronos 2, Kronos 3, Nautilus or MTS when Live MIDI is enabled</source>
        <translation>بازگرداندن هر 12 نت به 0 سنت؛ و ارسال به Kronos 2، Kronos 3، Nautilus یا MTS وقتی MIDI زنده روشن است</translation>
    </message>
    <message>
        <source>Reset Scale to 12-tone equal temperament</source>
        <translation>بازنشانی گام به تعدیل مساوی 12 نیم‌پرده‌ای</translation>
    </message>
</context>
<context>
    <name>velqora::SaveSheet</name>
    <message>
        <source>Save Custom Preset</source>
        <translation>ذخیرهٔ پیش‌تنظیم شخصی</translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>نام پیش‌تنظیم</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>ذخیره</translation>
    </message>
</context>
<context>
    <name>velqora::ScalaDropTarget</name>
    <message>
        <source>Drop to import the Scala scale</source>
        <translation>رها کنید تا گام Scala وارد شود</translation>
    </message>
    <message>
        <source>only Scala files (.scl, .ascl, .kbm) can be dropped</source>
        <translation>فقط پرونده‌های Scala (.scl، .ascl، .kbm) را می‌توان رها کرد</translation>
    </message>
    <message>
        <source>only files on this computer can be dropped, not links</source>
        <translation>فقط پرونده‌های روی این رایانه را می‌توان رها کرد، نه پیوندها را</translation>
    </message>
    <message>
        <source>only Scala files (.scl, .ascl, .kbm) can be dropped, not %1</source>
        <translation>فقط پرونده‌های Scala (.scl، .ascl، .kbm) را می‌توان رها کرد، نه %1</translation>
    </message>
</context>
<context>
    <name>velqora::ScalaFileDialogs</name>
    <message>
        <source>Import a Scala Scale</source>
        <translation>ورود گام Scala</translation>
    </message>
    <message>
        <source>Scala scale and keyboard mapping (*.scl *.ascl *.kbm)</source>
        <translation>گام Scala و نگاشت صفحه‌کلید (*.scl *.ascl *.kbm)</translation>
    </message>
    <message>
        <source>Scala scale (*.scl *.ascl)</source>
        <translation>گام Scala (*.scl *.ascl)</translation>
    </message>
    <message>
        <source>Scala keyboard mapping (*.kbm)</source>
        <translation>نگاشت صفحه‌کلید Scala (*.kbm)</translation>
    </message>
    <message>
        <source>Export as a Scala Scale</source>
        <translation>صدور به‌صورت گام Scala</translation>
    </message>
    <message>
        <source>Scala scale (*.scl)</source>
        <translation>گام Scala (*.scl)</translation>
    </message>
    <message>
        <source>AnaMark tuning (*.tun)</source>
        <translation>کوک AnaMark (*.tun)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>صدور</translation>
    </message>
    <message>
        <source>Replace %1?</source>
        <translation>%1 جایگزین شود؟</translation>
    </message>
    <message>
        <source>A file of that name is already in the folder.</source>
        <translation>پرونده‌ای با این نام در پوشه هست.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>جایگزینی</translation>
    </message>
    <message>
        <source> and </source>
        <translation> و </translation>
    </message>
    <message>
        <source>The export writes %1 and %2 side by side.</source>
        <translation>صدور، %1 و %2 را کنار هم می‌نویسد.</translation>
    </message>
</context>
<context>
    <name>velqora::SoundControls</name>
    <message>
        <source>Sound on: every key plays at its tuned pitch through %1. Sending is unaffected.</source>
        <translation>صدا روشن: هر کلید با زیر و بمی کوک‌شده‌اش از طریق %1 می‌نوازد. ارسال تغییری نمی‌کند.</translation>
    </message>
    <message>
        <source>Sound: starting the audio output…</source>
        <translation>صدا: خروجی صدا در حال راه‌اندازی است…</translation>
    </message>
    <message>
        <source>Sound off: turn on to hear every key at its tuned pitch here (sending is unaffected).</source>
        <translation>صدا خاموش: روشنش کنید تا هر کلید را با زیر و بمی کوک‌شده‌اش همین‌جا بشنوید (ارسال تغییری نمی‌کند).</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>صدا</translation>
    </message>
    <message>
        <source>Play Scale</source>
        <translation>نواختن گام</translation>
    </message>
    <message>
        <source>Plays the twelve notes upwards from the root and the root an octave above, 0.3 s each</source>
        <translation>دوازده نت را از تونیک به بالا و سپس تونیک یک اکتاو بالاتر را می‌نوازد، هر کدام 0.3 ثانیه</translation>
    </message>
    <message>
        <source>Sound stopped: the JACK server went away</source>
        <translation>صدا متوقف شد: سرور JACK از دسترس خارج شد</translation>
    </message>
    <message>
        <source>Sound program</source>
        <translation>برنامهٔ صدا</translation>
    </message>
    <message>
        <source>Plays the maqam&apos;s degrees from its tonic up to the octave and back down, 0.3 s each</source>
        <translation>درجه‌های دستگاه را از تونیک تا اکتاو بالا و دوباره پایین می‌نوازد، هر کدام 0.3 ثانیه</translation>
    </message>
</context>
<context>
    <name>velqora::SoundFontFile</name>
    <message>
        <source>no file was given</source>
        <translation>پرونده‌ای داده نشد</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>پرونده وجود ندارد</translation>
    </message>
    <message>
        <source>the file may not be read (permission denied)</source>
        <translation>اجازهٔ خواندن پرونده نیست (دسترسی رد شد)</translation>
    </message>
    <message>
        <source>the file cannot be opened (%1)</source>
        <translation>پرونده باز نمی‌شود (%1)</translation>
    </message>
    <message>
        <source>the file cannot be examined (%1)</source>
        <translation>پرونده بررسی نمی‌شود (%1)</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>پوشه است، نه پرونده</translation>
    </message>
    <message>
        <source>it is not a regular file (a pipe, a socket or a device)</source>
        <translation>پروندهٔ معمولی نیست (لوله، سوکت یا دستگاه)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>پرونده خالی است</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>پرونده خوانده نمی‌شود (%1)</translation>
    </message>
    <message>
        <source>it is not a SoundFont file (.sf2 or .sf3)</source>
        <translation>پروندهٔ SoundFont (.sf2 یا .sf3) نیست</translation>
    </message>
    <message>
        <source>the file is cut short (it holds fewer bytes than its header says)</source>
        <translation>پرونده ناقص است (بایت‌هایش کمتر از مقداری است که سرآیندش می‌گوید)</translation>
    </message>
    <message>
        <source>the file is damaged (its first part is not a SoundFont&apos;s)</source>
        <translation>پرونده آسیب دیده است (بخش نخستش از یک SoundFont نیست)</translation>
    </message>
    <message>
        <source>the synthesizer could not be made</source>
        <translation>سینتی‌سایزر ساخته نشد</translation>
    </message>
    <message>
        <source>FluidSynth cannot read the instruments in it</source>
        <translation>FluidSynth سازهای درون آن را نمی‌خواند</translation>
    </message>
</context>
<context>
    <name>velqora::SoundFontPicker</name>
    <message>
        <source>none installed</source>
        <translation>هیچ‌کدام نصب نشده</translation>
    </message>
    <message>
        <source>Default (%1)</source>
        <translation>پیش‌فرض (%1)</translation>
    </message>
    <message>
        <source>Other…</source>
        <translation>دیگر…</translation>
    </message>
    <message>
        <source>Soundfont</source>
        <translation>ساندفونت</translation>
    </message>
    <message>
        <source>Choose a Soundfont</source>
        <translation>یک ساندفونت برگزینید</translation>
    </message>
    <message>
        <source>SoundFont files (*.sf2 *.sf3);;All files (*)</source>
        <translation>پرونده‌های SoundFont (*.sf2 *.sf3);;همهٔ پرونده‌ها (*)</translation>
    </message>
    <message>
        <source>Loading sound…</source>
        <translation>بارگذاری صدا…</translation>
    </message>
</context>
<context>
    <name>velqora::SoundPrograms</name>
    <message>
        <source>Oboe</source>
        <translation>ابوا</translation>
    </message>
    <message>
        <source>Sitar</source>
        <translation>سیتار</translation>
    </message>
    <message>
        <source>Koto</source>
        <translation>کوتو</translation>
    </message>
    <message>
        <source>Shakuhachi</source>
        <translation>شاکوهاچی</translation>
    </message>
    <message>
        <source>Pan Flute</source>
        <translation>نی انبان</translation>
    </message>
    <message>
        <source>Strings</source>
        <translation>سازهای زهی</translation>
    </message>
    <message>
        <source>Harpsichord</source>
        <translation>هارپسیکورد</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>پیانو</translation>
    </message>
</context>
<context>
    <name>velqora::SoundService</name>
    <message>
        <source>No audio output: no JACK server runs, neither PipeWire nor PulseAudio answers, and ALSA finds no sound card.</source>
        <translation>خروجی صدا نیست: هیچ سرور JACK اجرا نمی‌شود، نه PipeWire پاسخ می‌دهد نه PulseAudio، و ALSA کارت صدایی نمی‌یابد.</translation>
    </message>
    <message>
        <source>No audio output could be opened.</source>
        <translation>هیچ خروجی صدایی باز نشد.</translation>
    </message>
    <message>
        <source>No sound: no General MIDI soundfont is installed.</source>
        <translation>صدا نیست: هیچ ساندفونت General MIDI نصب نشده است.</translation>
    </message>
    <message>
        <source>The soundfont “%1” was not loaded: %2.</source>
        <translation>ساندفونت «%1» بارگذاری نشد: %2.</translation>
    </message>
</context>
<context>
    <name>velqora::StageButtons</name>
    <message>
        <source>USER SCALES</source>
        <translation>گام‌های کاربر</translation>
    </message>
    <message>
        <source>The instrument&apos;s 16 user scales: what was written there, and writing them all</source>
        <translation>16 گام کاربری ساز: آنچه در آن‌ها نوشته شد، و نوشتن همه</translation>
    </message>
    <message>
        <source>COMPARE</source>
        <translation>مقایسه</translation>
    </message>
    <message>
        <source>Switch between the edited tuning and the one the edit started from</source>
        <translation>جابه‌جایی میان کوک ویرایش‌شده و کوکی که ویرایش از آن آغاز شد</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>مقایسه</translation>
    </message>
    <message>
        <source>ALL NOTES OFF</source>
        <translation>خاموشی همهٔ نت‌ها</translation>
    </message>
    <message>
        <source>Send All Notes Off and All Sound Off on all 16 channels, and silence the sound</source>
        <translation>فرمان «خاموشی همهٔ نت‌ها» و «خاموشی همهٔ صداها» را روی هر 16 کانال بفرست و صدا را قطع کن</translation>
    </message>
</context>
<context>
    <name>velqora::SupportButton</name>
    <message>
        <source>SUPPORT / DONATE</source>
        <translation>حمایت / کمک مالی</translation>
    </message>
    <message>
        <source>Optional support — VELQORA is always free</source>
        <translation>حمایت اختیاری — VELQORA همیشه رایگان است</translation>
    </message>
</context>
<context>
    <name>velqora::TuningPanel</name>
    <message>
        <source>%1 cents</source>
        <translation>%1 سنت</translation>
    </message>
    <message>
        <source>Microtonal Tuning</source>
        <translation>کوک ریزپرده‌ای</translation>
    </message>
    <message>
        <source>ADVANCED • 12-NOTE CENTS EDITOR</source>
        <translation>پیشرفته • ویرایشگر سنت 12 نت</translation>
    </message>
    <message>
        <source>−99 … +99 cents</source>
        <translation>⁦−99 … +99⁩ سنت</translation>
    </message>
</context>
<context>
    <name>velqora::TypedCents</name>
    <message>
        <source>Click to type the cents</source>
        <translation>برای نوشتن سنت‌ها کلیک کنید</translation>
    </message>
    <message>
        <source>Type a whole number from −99 to +99</source>
        <translation>عددی صحیح از ⁦−99⁩ تا ⁦+99⁩ بنویسید</translation>
    </message>
</context>
<context>
    <name>velqora::UserScalesSheet</name>
    <message>
        <source>%1 • %2 • to be written</source>
        <translation>%1 • %2 • در انتظار نوشتن</translation>
    </message>
    <message>
        <source>Not written from here</source>
        <translation>از اینجا نوشته نشده</translation>
    </message>
    <message>
        <source>Current Tuning</source>
        <translation>کوک کنونی</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>پیش‌تنظیم</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>حافظه</translation>
    </message>
    <message>
        <source>Memory %1: %2</source>
        <translation>حافظهٔ %1: %2</translation>
    </message>
    <message>
        <source>Memory %1: Empty</source>
        <translation>حافظهٔ %1: خالی</translation>
    </message>
    <message>
        <source>Leave Empty</source>
        <translation>خالی بماند</translation>
    </message>
    <message>
        <source>User Scales on %1</source>
        <translation>گام‌های کاربر روی %1</translation>
    </message>
    <message>
        <source>Global MIDI Channel %1</source>
        <translation>کانال سراسری MIDI %1</translation>
    </message>
    <message>
        <source>Scale %1</source>
        <translation>گام %1</translation>
    </message>
    <message>
        <source>Put Here</source>
        <translation>اینجا بگذار</translation>
    </message>
    <message>
        <source>Put Here, Scale %1</source>
        <translation>اینجا بگذار، گام %1</translation>
    </message>
    <message>
        <source>Open Bank…</source>
        <translation>باز کردن بانک…</translation>
    </message>
    <message>
        <source>Save Bank…</source>
        <translation>ذخیرهٔ بانک…</translation>
    </message>
    <message>
        <source>Write All 16</source>
        <translation>نوشتن هر 16</translation>
    </message>
    <message>
        <source>Write every filled slot into the instrument, one message at a time</source>
        <translation>هر جایگاه پر را، یک پیام در هر بار، در ساز بنویس</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>انصراف</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تمام</translation>
    </message>
    <message>
        <source>Save Bank</source>
        <translation>ذخیرهٔ بانک</translation>
    </message>
    <message>
        <source>Bank (*.json)</source>
        <translation>بانک (*.json)</translation>
    </message>
    <message>
        <source>Save failed: %1</source>
        <translation>ذخیره ناموفق بود: %1</translation>
    </message>
    <message>
        <source>Saved the bank as %1</source>
        <translation>بانک با نام %1 ذخیره شد</translation>
    </message>
    <message>
        <source>Open Bank</source>
        <translation>باز کردن بانک</translation>
    </message>
    <message>
        <source>Open failed, nothing changed: %1</source>
        <translation>باز کردن ناموفق بود، چیزی تغییر نکرد: %1</translation>
    </message>
    <message>
        <source>Opened %1: write it with “Write All 16”</source>
        <translation>%1 باز شد: با «نوشتن هر 16» بنویسیدش</translation>
    </message>
    <message>
        <source>Maqam Library</source>
        <translation>کتابخانهٔ دستگاه‌ها</translation>
    </message>
</context>
<context>
    <name>velqora::VelqoraApp</name>
    <message>
        <source>the window open on this data folder did not answer</source>
        <translation>پنجره‌ای که روی این پوشهٔ داده باز است پاسخ نداد</translation>
    </message>
    <message>
        <source>another VELQORA holds this data folder but cannot be reached</source>
        <translation>VELQORA دیگری این پوشهٔ داده را در اختیار دارد ولی دسترسی به آن نمی‌شود</translation>
    </message>
    <message>
        <source>the window is closing</source>
        <translation>پنجره در حال بسته شدن است</translation>
    </message>
</context>
</TS>
