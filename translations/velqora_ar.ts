<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AboutSheet</name>
    <message>
        <source>Show the splash at start</source>
        <translation>إظهار شاشة البداية عند التشغيل</translation>
    </message>
</context>
<context>
    <name>DataFileNotices</name>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>حجمه أكبر من %1 ميغابايت</translation>
    </message>
    <message>
        <source>it is nested deeper than %1 levels</source>
        <translation>تداخله أعمق من %1 مستوى</translation>
    </message>
    <message>
        <source>%1 could not be read (%2); it is kept and will be set aside as %1.damaged-… at the next save</source>
        <translation>تعذّرت قراءة %1 (%2)؛ سيُحتفظ به ويُنحّى باسم %1.damaged-… عند الحفظ التالي</translation>
    </message>
    <message>
        <source>presets.json (%1) and user-memories.json (%2) could not be read; both are kept and will be set aside as .damaged-… files at the next save</source>
        <translation>تعذّرت قراءة presets.json (%1) وuser-memories.json (%2)؛ سيُحتفظ بهما ويُنحّيان كملفات .damaged-… عند الحفظ التالي</translation>
    </message>
    <message>
        <source>it is not JSON, or it holds an entry that is not a tuning</source>
        <translation>ليس بصيغة JSON، أو يحوي مُدخلاً ليس دوزاناً</translation>
    </message>
    <message>
        <source>it is not a file that can be read</source>
        <translation>ليس ملفاً يمكن قراءته</translation>
    </message>
    <message>
        <source>none of its presets has twelve notes</source>
        <translation>لا يحوي أيّ إعداد مسبق فيه اثنتي عشرة نغمة</translation>
    </message>
    <message>
        <source>none of its entries fits a memory slot</source>
        <translation>لا يصلح أيّ من مُدخلاته لخانة ذاكرة</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Microtonal Tuning Editor</source>
        <translation>محرّر الضبط الدقيق الأبعاد</translation>
    </message>
    <message>
        <source>Edit maqam tunings and Scala scales, and send them to KORG KRONOS and NAUTILUS or over MTS</source>
        <translation>حرّر ضبط المقامات وسلالم Scala، وأرسلها إلى KORG KRONOS وNAUTILUS أو عبر MTS</translation>
    </message>
    <message>
        <source>Microtonal tuning editor for KORG workstations</source>
        <translation>محرّر الضبط الدقيق الأبعاد لمحطات KORG</translation>
    </message>
</context>
<context>
    <name>MIDIManager</name>
    <message>
        <source>MIDI send not confirmed: the destination went away (%1)</source>
        <translation>لم يتأكد إرسال MIDI: الوجهة اختفت (%1)</translation>
    </message>
</context>
<context>
    <name>PresetPicker</name>
    <message>
        <source>Type to filter</source>
        <translation>اكتب للتصفية</translation>
    </message>
    <message>
        <source>Filter presets</source>
        <translation>تصفية الإعدادات</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>عربي</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>تركي</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>فارسي</translation>
    </message>
    <message>
        <source>Built-in presets</source>
        <translation>الإعدادات المدمجة</translation>
    </message>
    <message>
        <source>Your presets</source>
        <translation>إعداداتك</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>يعرض المساعدة حول خيارات سطر الأوامر.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>يعرض المساعدة متضمنةً خيارات Qt الخاصة.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>يعرض معلومات الإصدار.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>الخيارات:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>المُعطيات:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>خيار غير معروف &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>خيارات غير معروفة: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>قيمة ناقصة بعد &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>قيمة غير متوقعة بعد &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>SessionKeeper</name>
    <message>
        <source>session.json could not be saved (%1); it is tried again every second</source>
        <translation>تعذّر حفظ session.json (%1)؛ تُعاد المحاولة كل ثانية</translation>
    </message>
</context>
<context>
    <name>SessionNotices</name>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>حجمه أكبر من %1 ميغابايت</translation>
    </message>
    <message>
        <source>it is nested deeper than %1 levels</source>
        <translation>تداخله أعمق من %1 مستوى</translation>
    </message>
    <message>
        <source>it is not JSON</source>
        <translation>ليس بصيغة JSON</translation>
    </message>
    <message>
        <source>it holds no JSON object</source>
        <translation>لا يحوي كائن JSON</translation>
    </message>
    <message>
        <source>it is not a file that can be read</source>
        <translation>ليس ملفاً يمكن قراءته</translation>
    </message>
    <message>
        <source>session.json could not be read; it is set aside as %1 and the defaults are used (%2)</source>
        <translation>تعذّرت قراءة session.json؛ نُحّي باسم %1 وتُستخدم القيم الافتراضية (%2)</translation>
    </message>
    <message>
        <source>session.json could not be read and could not be set aside; the defaults are used and this session is not kept (%1)</source>
        <translation>تعذّرت قراءة session.json وتعذّرت تنحيته؛ تُستخدم القيم الافتراضية ولن تُحفظ هذه الجلسة (%1)</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 مذكور مرتين</translation>
    </message>
    <message>
        <source>%1 holds a byte that is not UTF-8</source>
        <translation>%1 يحوي بايتاً ليس من UTF-8</translation>
    </message>
    <message>
        <source>Part of session.json could not be read and is back at its defaults: %1</source>
        <translation>تعذّرت قراءة جزء من session.json فعاد إلى قيمه الافتراضية: %1</translation>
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
        <translation>حول VELQORA</translation>
    </message>
    <message>
        <source>Professional microtonal tuning editor for KORG KRONOS, KRONOS 2, KRONOS 3 and NAUTILUS, and for every instrument that takes MTS (MIDI Tuning Standard)</source>
        <translation>محرّر احترافي لضبط الأبعاد الصوتية الدقيقة لآلات KORG KRONOS وKRONOS 2 وKRONOS 3 وNAUTILUS، ولكل آلة تقبل MTS (معيار ضبط MIDI)</translation>
    </message>
    <message>
        <source>by %1</source>
        <translation>من إعداد %1</translation>
    </message>
    <message>
        <source>Free for everyone • No license key required</source>
        <translation>مجاني للجميع • لا يحتاج إلى مفتاح ترخيص</translation>
    </message>
    <message>
        <source>Made for musicians, with love. Music should bring us together, not cost us more.</source>
        <translation>صُنع للموسيقيين بمحبة. الموسيقى تجمعنا، ولا ينبغي أن تكلّفنا أكثر.</translation>
    </message>
    <message>
        <source>Support / Donate ❤️</source>
        <translation>الدعم / التبرع ❤️</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>velqora::ActionsRow</name>
    <message>
        <source>Transpose</source>
        <translation>نقل المقام</translation>
    </message>
    <message>
        <source>SEND FULL TUNING</source>
        <translation>إرسال الضبط كاملاً</translation>
    </message>
    <message>
        <source>Send all 12 notes to the instrument</source>
        <translation>إرسال النغمات الـ12 كلها إلى الآلة</translation>
    </message>
    <message>
        <source>Advanced MIDI</source>
        <translation>MIDI متقدم</translation>
    </message>
    <message>
        <source>Kronos 2, Kronos 3, Nautilus &amp; MTS • Other models pending verification</source>
        <translation>Kronos 2 وKronos 3 وNautilus وMTS • الطرازات الأخرى بانتظار التحقق</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>undo or redo, then the step</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>حفظ إعداد</translation>
    </message>
    <message>
        <source>Save the tuning as a custom preset</source>
        <translation>حفظ الضبط كإعداد خاص</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>استيراد…</translation>
    </message>
    <message>
        <source>Import a 12-note Scala scale (.scl), with its keyboard mapping (.kbm)</source>
        <translation>استيراد سلّم Scala من 12 نغمة (.scl) مع تعيين لوحة المفاتيح (.kbm)</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>تصدير…</translation>
    </message>
    <message>
        <source>Export the tuning as a Scala scale (.scl) and keyboard mapping (.kbm), or as an AnaMark tuning file (.tun) of all 128 notes</source>
        <translation>تصدير الضبط كسلّم Scala (.scl) مع تعيين لوحة المفاتيح (.kbm)، أو كملف ضبط AnaMark (.tun) للنغمات الـ128 كلها</translation>
    </message>
    <message>
        <source>Save Library</source>
        <translation>حفظ المكتبة</translation>
    </message>
    <message>
        <source>Apply Transpose</source>
        <translation>تطبيق النقل</translation>
    </message>
    <message>
        <source>BY %1</source>
        <translation>من إعداد %1</translation>
    </message>
    <message>
        <source>• FREE EDITION</source>
        <translation>• النسخة المجانية</translation>
    </message>
    <message>
        <source>Next Memory</source>
        <translation>الذاكرة التالية</translation>
    </message>
    <message>
        <source>Previous Memory</source>
        <translation>الذاكرة السابقة</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>مقارنة</translation>
    </message>
</context>
<context>
    <name>velqora::BankFile</name>
    <message>
        <source>it is not a bank file (not a JSON object)</source>
        <translation>ليس ملف بنك (ليس كائن JSON)</translation>
    </message>
    <message>
        <source>it lacks the name, instrument, channel or slots of a bank</source>
        <translation>ينقصه اسم البنك أو آلته أو قناته أو خاناته</translation>
    </message>
    <message>
        <source>its channel is not 1 to 16</source>
        <translation>قناته ليست من 1 إلى 16</translation>
    </message>
    <message>
        <source>its slots are not 16 scales of a name, a root 0 to 11 and 12 cents from -99 to +99</source>
        <translation>خاناته ليست 16 سلّماً لكلٍّ منها اسم وقرار من 0 إلى 11 و12 قيمة سنت من -99 إلى +99</translation>
    </message>
</context>
<context>
    <name>velqora::BankPlan</name>
    <message>
        <source>there is no such file</source>
        <translation>لا يوجد ملف كهذا</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>تعذّرت قراءته</translation>
    </message>
</context>
<context>
    <name>velqora::BankRequests</name>
    <message>
        <source>cannot write the bank &quot;%1&quot;: %2</source>
        <translation>لا يمكن كتابة البنك &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>user scales are written to Kronos 2, Kronos 3 and Nautilus, not &quot;%1&quot;</source>
        <translation>تُكتب سلالم المستخدم في Kronos 2 وKronos 3 وNautilus، لا في &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the bank &quot;%1&quot; has no scale to write</source>
        <translation>البنك &quot;%1&quot; لا يحوي سلّماً للكتابة</translation>
    </message>
</context>
<context>
    <name>velqora::BankStore</name>
    <message>
        <source>user-scales.json could not be read; it is kept and will be set aside as user-scales.json.damaged-… at the next write</source>
        <translation>تعذّرت قراءة user-scales.json؛ سيُحتفظ به ويُنحّى باسم user-scales.json.damaged-… عند الكتابة التالية</translation>
    </message>
    <message>
        <source>could not move the damaged user-scales.json aside</source>
        <translation>تعذّرت تنحية الملف التالف user-scales.json</translation>
    </message>
    <message>
        <source>user-scales.json could not be saved (%1); it is tried again at the next write</source>
        <translation>تعذّر حفظ user-scales.json (%1)؛ تُعاد المحاولة عند الكتابة التالية</translation>
    </message>
</context>
<context>
    <name>velqora::BankWriter</name>
    <message>
        <source>User scales are written to Kronos 2, Kronos 3 and Nautilus</source>
        <translation>تُكتب سلالم المستخدم في Kronos 2 وKronos 3 وNautilus</translation>
    </message>
    <message>
        <source>No scale to write: put a tuning into a slot first</source>
        <translation>لا سلّم للكتابة: ضع ضبطاً في خانة أولاً</translation>
    </message>
    <message>
        <source>Select a MIDI destination first.</source>
        <translation>اختر وجهة MIDI أولاً.</translation>
    </message>
    <message>
        <source>Writing cancelled: no scale was written completely</source>
        <translation>أُلغيت الكتابة: لم يُكتب أي سلّم كاملاً</translation>
    </message>
    <message>
        <source>Writing cancelled after Scale %1</source>
        <translation>أُلغيت الكتابة بعد السلّم %1</translation>
    </message>
    <message>
        <source>Writing cancelled after %1 scales: %2</source>
        <translation>أُلغيت الكتابة بعد %1 سلالم: %2</translation>
    </message>
    <message>
        <source>Writing Scale %1 of 16…</source>
        <translation>جارٍ كتابة السلّم %1 من 16…</translation>
    </message>
    <message>
        <source>Writing stopped at Scale %1: %2</source>
        <translation>توقّفت الكتابة عند السلّم %1: %2</translation>
    </message>
    <message>
        <source>Wrote Scale %1</source>
        <translation>كُتب السلّم %1</translation>
    </message>
    <message>
        <source>Wrote %1 scales: %2</source>
        <translation>كُتبت %1 سلالم: %2</translation>
    </message>
</context>
<context>
    <name>velqora::CommandLine</name>
    <message>
        <source>Print the names of the MIDI destinations, one a line.</source>
        <translation>طباعة أسماء وجهات MIDI، واحداً في كل سطر.</translation>
    </message>
    <message>
        <source>Print the names of the presets --send takes, one a line.</source>
        <translation>طباعة أسماء الإعدادات التي يقبلها ‎--send‎، واحداً في كل سطر.</translation>
    </message>
    <message>
        <source>Send a tuning without opening a window: SOURCE is a .scl or .ascl file or the name of a preset in the library.</source>
        <translation>إرسال ضبط دون فتح نافذة: SOURCE ملف ‎.scl‎ أو ‎.ascl‎ أو اسم إعداد في المكتبة.</translation>
    </message>
    <message>
        <source>With a .scl SOURCE: the keyboard mapping whose middle note is the tonic.</source>
        <translation>مع SOURCE من نوع ‎.scl‎: تعيين لوحة المفاتيح الذي تكون نغمته الوسطى هي القرار.</translation>
    </message>
    <message>
        <source>The MIDI destination to send to, as --list-destinations prints it.</source>
        <translation>وجهة MIDI المراد الإرسال إليها، كما يطبعها ‎--list-destinations‎.</translation>
    </message>
    <message>
        <source>The user scale to write, 0 to %1 (default 0).</source>
        <translation>سلّم المستخدم المراد كتابته، من 0 إلى %1 (الافتراضي 0).</translation>
    </message>
    <message>
        <source>The instrument&apos;s Global MIDI Channel, %1 to %2 (default %1); KORG instruments only.</source>
        <translation>قناة MIDI العامة للآلة، من %1 إلى %2 (الافتراضي %1)؛ لآلات KORG فقط.</translation>
    </message>
    <message>
        <source>With the MIDI Tuning Standard: scale2 or scale1 (the real-time scale/octave tuning in its 2-byte or 1-byte form), note (single-note changes of all 128 keys) or bulk (the bulk tuning dump); default scale2.</source>
        <translation>مع معيار ضبط MIDI: scale2 أو scale1 (ضبط السلّم/الأوكتاف الفوري بصيغة البايتين أو البايت الواحد)، أو note (تغيير كل نغمة على حدة لجميع المفاتيح الـ128)، أو bulk (التفريغ الكامل للضبط)؛ الافتراضي scale2.</translation>
    </message>
    <message>
        <source>With the MIDI Tuning Standard: the device ID, all or 0 to 126 (default all).</source>
        <translation>مع معيار ضبط MIDI: معرّف الجهاز، all أو من 0 إلى 126 (الافتراضي all).</translation>
    </message>
    <message>
        <source>With --mts-format note or bulk: the tuning program written, 0 to 127 (default 0).</source>
        <translation>مع ‎--mts-format note‎ أو ‎bulk‎: برنامج الضبط المكتوب، من 0 إلى 127 (الافتراضي 0).</translation>
    </message>
    <message>
        <source>With --mts-format note or bulk: the pitch of A4 in Hz, 400 to 480 (default 440).</source>
        <translation>مع ‎--mts-format note‎ أو ‎bulk‎: درجة A4 بالهرتز، من 400 إلى 480 (الافتراضي 440).</translation>
    </message>
    <message>
        <source>The instrument the messages are made for: %1 (default %2).</source>
        <translation>الآلة التي تُعدّ لها الرسائل: %1 (الافتراضي %2).</translation>
    </message>
    <message>
        <source>Edits a 12-note microtonal tuning and sends it to the instrument.
Without options it opens the window; FILE.scl [FILE.kbm] imports a scale into it once it shows.</source>
        <translation>يحرّر ضبطاً دقيق الأبعاد من 12 نغمة ويرسله إلى الآلة.
دون خيارات يفتح النافذة؛ FILE.scl [FILE.kbm]‎ يستورد سلّماً إليها حين تظهر.</translation>
    </message>
    <message>
        <source>A scale to import into the window.</source>
        <translation>سلّم يُستورد إلى النافذة.</translation>
    </message>
    <message>
        <source>no MIDI service could be reached</source>
        <translation>تعذّر الوصول إلى أي خدمة MIDI</translation>
    </message>
    <message>
        <source>the destination is no longer there</source>
        <translation>الوجهة لم تعد موجودة</translation>
    </message>
    <message>
        <source>the messages did not reach the destination: our port was not connected to it</source>
        <translation>لم تصل الرسائل إلى الوجهة: منفذنا لم يكن متصلاً بها</translation>
    </message>
    <message>
        <source>the MIDI server went away</source>
        <translation>توقّف خادم MIDI</translation>
    </message>
    <message>
        <source>the MIDI server does not answer (is it stopped or hung?)</source>
        <translation>خادم MIDI لا يستجيب (هل هو متوقف أو معلّق؟)</translation>
    </message>
    <message>
        <source>the MIDI service refused the messages</source>
        <translation>رفضت خدمة MIDI الرسائل</translation>
    </message>
    <message>
        <source>--%1 is given more than once; one run takes one</source>
        <translation>أُعطي ‎--%1‎ أكثر من مرة؛ التشغيل الواحد يقبل واحداً</translation>
    </message>
    <message>
        <source>Usage: %1 [FILE.scl [FILE.kbm]]
       %1 --send SOURCE --to NAME [options]
       %1 --list-destinations | --list-presets</source>
        <translation>الاستخدام: %1 [FILE.scl [FILE.kbm]]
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
رموز الخروج:
  0  تمّ: أُغلقت النافذة أو نُفّذ الطلب
  1  فُهم الطلب ولم يُنفّذ؛ سطر واحد على الخطأ القياسي يذكر السبب
  2  لم يُفهم سطر الأوامر

أمثلة:
  %1 rast.scl rast.kbm
      يفتح النافذة ويستورد السلّم مع تعيين لوحة المفاتيح
  %1 --send Bayati --to &quot;KRONOS:KRONOS MIDI 1 28:0&quot; --slot 3
      يكتب الإعداد Bayati في سلّم المستخدم 3 لآلة Kronos 3، دون نافذة
</translation>
    </message>
    <message>
        <source>the preset library %1 cannot be read</source>
        <translation>تتعذّر قراءة مكتبة الإعدادات %1</translation>
    </message>
    <message>
        <source>the preset library (presets.json) could not be read; looking for &quot;%1&quot; among the built-in presets</source>
        <translation>تعذّرت قراءة مكتبة الإعدادات (presets.json)؛ يُبحث عن &quot;%1&quot; بين الإعدادات المدمجة</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Scala scale (.scl) and no preset has that name</source>
        <translation>&quot;%1&quot; ليس سلّم Scala (.scl) ولا يحمل أي إعداد هذا الاسم</translation>
    </message>
    <message>
        <source>no preset named &quot;%1&quot; in the library</source>
        <translation>لا يوجد في المكتبة إعداد باسم &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the preset &quot;%1&quot; does not hold twelve notes</source>
        <translation>الإعداد &quot;%1&quot; لا يحوي اثنتي عشرة نغمة</translation>
    </message>
    <message>
        <source>--%1 goes with --instrument &quot;%2&quot;</source>
        <translation>‎--%1‎ يُستخدم مع ‎--instrument &quot;%2&quot;‎</translation>
    </message>
    <message>
        <source>--mts-format takes scale2, scale1, note or bulk, not &quot;%1&quot;</source>
        <translation>‎--mts-format‎ يقبل scale2 أو scale1 أو note أو bulk، لا &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--device takes all or a number from 0 to %1, not &quot;%2&quot;</source>
        <translation>‎--device‎ يقبل all أو رقماً من 0 إلى %1، لا &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--program takes a number from 0 to %1, not &quot;%2&quot;</source>
        <translation>‎--program‎ يقبل رقماً من 0 إلى %1، لا &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--a4 takes a frequency from %1 to %2 Hz, not &quot;%3&quot;</source>
        <translation>‎--a4‎ يقبل تردداً من %1 إلى %2 هرتز، لا &quot;%3&quot;</translation>
    </message>
    <message>
        <source>--send needs --to NAME (see --list-destinations)</source>
        <translation>‎--send‎ يحتاج إلى ‎--to NAME‎ (انظر ‎--list-destinations‎)</translation>
    </message>
    <message>
        <source>unsupported instrument &quot;%1&quot; (choose one of %2)</source>
        <translation>آلة غير مدعومة &quot;%1&quot; (اختر واحدة من: %2)</translation>
    </message>
    <message>
        <source>--slot takes a whole number, not &quot;%1&quot;</source>
        <translation>‎--slot‎ يقبل عدداً صحيحاً، لا &quot;%1&quot;</translation>
    </message>
    <message>
        <source>slot %1 is out of range (0 to %2)</source>
        <translation>الخانة %1 خارج النطاق (من 0 إلى %2)</translation>
    </message>
    <message>
        <source>--channel takes a number from %1 to %2, not &quot;%3&quot;</source>
        <translation>‎--channel‎ يقبل رقماً من %1 إلى %2، لا &quot;%3&quot;</translation>
    </message>
    <message>
        <source>--kbm goes with a .scl SOURCE</source>
        <translation>‎--kbm‎ يُستخدم مع SOURCE من نوع ‎.scl‎</translation>
    </message>
    <message>
        <source>no MIDI server answers: neither the ALSA sequencer nor a JACK server could be reached</source>
        <translation>لا يستجيب أي خادم MIDI: تعذّر الوصول إلى مُتسلسِل ALSA وإلى خادم JACK</translation>
    </message>
    <message>
        <source>no MIDI destination named &quot;%1&quot; (see --list-destinations)</source>
        <translation>لا توجد وجهة MIDI باسم &quot;%1&quot; (انظر ‎--list-destinations‎)</translation>
    </message>
    <message>
        <source>files to import open the window; they do not go with --send, --list-destinations or --list-presets</source>
        <translation>ملفات الاستيراد تفتح النافذة؛ لا تُستخدم مع ‎--send‎ أو ‎--list-destinations‎ أو ‎--list-presets‎</translation>
    </message>
    <message>
        <source>--%1 and --%2 are separate requests</source>
        <translation>‎--%1‎ و‎--%2‎ طلبان منفصلان</translation>
    </message>
    <message>
        <source>--%1 goes with --send</source>
        <translation>‎--%1‎ يُستخدم مع ‎--send‎</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Scala file; the window imports FILE.scl [FILE.kbm]</source>
        <translation>&quot;%1&quot; ليس ملف Scala؛ النافذة تستورد ‎FILE.scl [FILE.kbm]‎</translation>
    </message>
    <message>
        <source>at most two files: FILE.scl [FILE.kbm]</source>
        <translation>ملفان على الأكثر: ‎FILE.scl [FILE.kbm]‎</translation>
    </message>
    <message>
        <source>two scales given; the window imports one FILE.scl, with at most one FILE.kbm</source>
        <translation>أُعطي سلّمان؛ النافذة تستورد ‎FILE.scl‎ واحداً، مع ‎FILE.kbm‎ واحد على الأكثر</translation>
    </message>
    <message>
        <source>two keyboard mappings given; the window imports one FILE.scl with one FILE.kbm</source>
        <translation>أُعطي تعيينان للوحة المفاتيح؛ النافذة تستورد ‎FILE.scl‎ واحداً مع ‎FILE.kbm‎ واحد</translation>
    </message>
    <message>
        <source>a keyboard mapping (.kbm) maps a scale; name the scale too: FILE.scl FILE.kbm</source>
        <translation>تعيين لوحة المفاتيح (.kbm) يُطبَّق على سلّم؛ اذكر السلّم أيضاً: ‎FILE.scl FILE.kbm‎</translation>
    </message>
    <message>
        <source>cannot open a window: no display; without one, send a tuning with --send SOURCE --to NAME (see --help)</source>
        <translation>لا يمكن فتح نافذة: لا توجد شاشة؛ دونها أرسل الضبط بـ ‎--send SOURCE --to NAME‎ (انظر ‎--help‎)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names more than one preset in another case; give its exact name</source>
        <translation>&quot;%1&quot; يطابق أكثر من إعداد بحالة أحرف مختلفة؛ اكتب اسمه بدقة</translation>
    </message>
    <message>
        <source>--%1 goes with --mts-format note or bulk, not %2</source>
        <translation>‎--%1‎ يُستخدم مع ‎--mts-format note‎ أو ‎bulk‎، لا مع %2</translation>
    </message>
    <message>
        <source>With --mts-format note or bulk: after the tuning, choose its program on MIDI channel CHANNEL, 1 to 16 (RPN 3), for synthesizers that play a program only once it is chosen.</source>
        <translation>مع ‎--mts-format note‎ أو ‎bulk‎: بعد الضبط، اختر برنامجه على قناة MIDI CHANNEL، من 1 إلى 16 (RPN 3)، للمُركِّبات التي لا تعزف البرنامج إلا بعد اختياره.</translation>
    </message>
    <message>
        <source>Write every filled slot of a bank file (as the window&apos;s Save Bank… writes it) into the instrument&apos;s user scales, to the instrument and channel the bank names unless --instrument or --channel say otherwise.</source>
        <translation>اكتب كل خانة مملوءة من ملف بنك (كما يكتبه «حفظ البنك…» في النافذة) في سلالم المستخدم للآلة، إلى الآلة والقناة اللتين يذكرهما البنك ما لم يقل ‎--instrument‎ أو ‎--channel‎ غير ذلك.</translation>
    </message>
    <message>
        <source>With --send: send only the notes that differ from what the slot was last written with from here (all twelve when that is not known).</source>
        <translation>مع ‎--send‎: أرسل فقط النغمات التي تختلف عمّا كُتب في الخانة آخر مرة من هنا (الاثنتي عشرة كلها حين لا يُعرف ذلك).</translation>
    </message>
    <message>
        <source>not confirmed: the destination went away</source>
        <translation>لم يتأكد: الوجهة اختفت</translation>
    </message>
    <message>
        <source>--select-program takes a MIDI channel from 1 to 16, not &quot;%1&quot;</source>
        <translation>‎--select-program‎ يقبل قناة MIDI من 1 إلى 16، لا &quot;%1&quot;</translation>
    </message>
    <message>
        <source>MIDI send failed: %1</source>
        <translation>فشل إرسال MIDI: %1</translation>
    </message>
    <message>
        <source>--%1 does not go with --write-bank</source>
        <translation>‎--%1‎ لا يُستخدم مع ‎--write-bank‎</translation>
    </message>
    <message>
        <source>--write-bank needs --to NAME (see --list-destinations)</source>
        <translation>‎--write-bank‎ يحتاج إلى ‎--to NAME‎ (انظر ‎--list-destinations‎)</translation>
    </message>
</context>
<context>
    <name>velqora::ContentView</name>
    <message>
        <source>Load %1</source>
        <translation>تحميل %1</translation>
    </message>
    <message>
        <source>%1 would be larger than %2 MiB, too large to be read back</source>
        <translation>سيتجاوز %1 حجم %2 ميغابايت، وهذا أكبر من أن يُقرأ ثانية</translation>
    </message>
    <message>
        <source>could not move the damaged %1 aside</source>
        <translation>تعذّر تنحية الملف التالف %1</translation>
    </message>
    <message>
        <source>the presets could not be encoded</source>
        <translation>تعذّر ترميز الإعدادات</translation>
    </message>
    <message>
        <source>the memory slots could not be encoded</source>
        <translation>تعذّر ترميز خانات الذاكرة</translation>
    </message>
    <message>
        <source>Saved slot %1</source>
        <translation>حُفظت الخانة %1</translation>
    </message>
    <message>
        <source>Slot %1 is empty</source>
        <translation>الخانة %1 فارغة</translation>
    </message>
    <message>
        <source>Loaded %1</source>
        <translation>حُمّل %1</translation>
    </message>
    <message>
        <source>Named %1</source>
        <translation>سُمّي %1</translation>
    </message>
    <message>
        <source>Deleted slot %1</source>
        <translation>حُذفت الخانة %1</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>استيراد %1</translation>
    </message>
    <message>
        <source>Imported %1</source>
        <translation>استُورد %1</translation>
    </message>
    <message>
        <source>Imported %1 with %2</source>
        <translation>استُورد %1 مع %2</translation>
    </message>
    <message>
        <source>Imported %1 without a .kbm (keys in order)</source>
        <translation>استُورد %1 دون ملف .kbm (المفاتيح بالترتيب)</translation>
    </message>
    <message>
        <source>take one .scl file, and with it at most one .kbm file</source>
        <translation>اختر ملف .scl واحداً، ومعه ملف .kbm واحد على الأكثر</translation>
    </message>
    <message>
        <source>the tuning does not hold twelve usable offsets</source>
        <translation>الضبط لا يحوي اثنتي عشرة إزاحة صالحة</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Exported %1 and %2</source>
        <translation>صُدّر %1 و%2</translation>
    </message>
    <message>
        <source>Reset Scale</source>
        <translation>تصفير السلّم</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>نقل المقام</translation>
    </message>
    <message>
        <source>My Maqam</source>
        <translation>مقامي</translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation>صُدّر %1</translation>
    </message>
    <message>
        <source>Change Root</source>
        <translation>تغيير القرار</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>تعديل %1</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>Imported %1; %2</source>
        <translation>استُورد %1؛ %2</translation>
    </message>
    <message>
        <source>Imported %1 with %2; %3</source>
        <translation>استُورد %1 مع %2؛ %3</translation>
    </message>
</context>
<context>
    <name>velqora::ControlsCard</name>
    <message>
        <source>STUDIO CONTROLS</source>
        <translation>لوحة التحكم</translation>
    </message>
</context>
<context>
    <name>velqora::ControlsMemoryBlock</name>
    <message>
        <source>USER MEMORY SLOTS</source>
        <translation>خانات ذاكرة المستخدم</translation>
    </message>
    <message>
        <source>Unsaved changes in selected memory</source>
        <translation>تغييرات غير محفوظة في الذاكرة المحددة</translation>
    </message>
    <message>
        <source>Save to Slot</source>
        <translation>حفظ في الخانة</translation>
    </message>
    <message>
        <source>Rename Slot</source>
        <translation>إعادة تسمية الخانة</translation>
    </message>
    <message>
        <source>Delete Slot</source>
        <translation>حذف الخانة</translation>
    </message>
    <message numerus="yes">
        <source>%n CUSTOM TUNINGS</source>
        <translation>
            <numerusform>لا ضبط خاص</numerusform>
            <numerusform>ضبط خاص واحد</numerusform>
            <numerusform>ضبطان خاصان</numerusform>
            <numerusform>%n ضبطات خاصة</numerusform>
            <numerusform>%n ضبطاً خاصاً</numerusform>
            <numerusform>%n ضبط خاص</numerusform>
        </translation>
    </message>
    <message>
        <source>Memory %1</source>
        <translation>الذاكرة %1</translation>
    </message>
</context>
<context>
    <name>velqora::ControlsMtsOptions</name>
    <message>
        <source>2-byte</source>
        <translation>بايتان</translation>
    </message>
    <message>
        <source>1-byte</source>
        <translation>بايت واحد</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>نغمة منفردة</translation>
    </message>
    <message>
        <source>Bulk</source>
        <translation>دفعة كاملة</translation>
    </message>
    <message>
        <source>Real-time scale/octave tuning, 2-byte form</source>
        <translation>ضبط السلّم/الأوكتاف الفوري، صيغة البايتين</translation>
    </message>
    <message>
        <source>Real-time single-note tuning change</source>
        <translation>تغيير فوري لضبط نغمة منفردة</translation>
    </message>
    <message>
        <source>Non-real-time bulk tuning dump</source>
        <translation>تفريغ كامل للضبط غير فوري</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>الصيغة</translation>
    </message>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>الجهاز</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>البرنامج</translation>
    </message>
    <message>
        <source>The pitch of A4 the absolute pitches are reckoned from</source>
        <translation>درجة A4 التي تُحسب منها الدرجات المطلقة</translation>
    </message>
    <message>
        <source>live edits as single-note changes</source>
        <translation>التعديلات المباشرة كتغييرات نغمة منفردة</translation>
    </message>
    <message>
        <source>Real-time scale/octave tuning, 1-byte form (−64…+63 cents)</source>
        <translation>ضبط السلّم/الأوكتاف الفوري، صيغة البايت الواحد (⁦−64…+63⁩ سنت)</translation>
    </message>
    <message>
        <source>The device ID the messages are for: All (7F) or 0…126</source>
        <translation>معرّف الجهاز الذي تُوجَّه إليه الرسائل: الكل (7F) أو 0…126</translation>
    </message>
    <message>
        <source>The tuning program the messages write, 0…127</source>
        <translation>برنامج الضبط الذي تكتبه الرسائل، 0…127</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>متوقف</translation>
    </message>
    <message>
        <source>After each send, choose the tuning program written on this channel (RPN 3), for synthesizers that play a program only once it is chosen</source>
        <translation>بعد كل إرسال، اختر برنامج الضبط المكتوب على هذه القناة (RPN 3)، للمُركِّبات التي لا تعزف البرنامج إلا بعد اختياره</translation>
    </message>
    <message>
        <source>Select the tuning program on channel</source>
        <translation>اختيار برنامج الضبط على القناة</translation>
    </message>
</context>
<context>
    <name>velqora::ControlsSourceRow</name>
    <message>
        <source>Instrument</source>
        <translation>الآلة</translation>
    </message>
    <message>
        <source>Preset actions</source>
        <translation>إجراءات الإعداد</translation>
    </message>
    <message>
        <source>Rename Preset…</source>
        <translation>إعادة تسمية الإعداد…</translation>
    </message>
    <message>
        <source>Delete Preset…</source>
        <translation>حذف الإعداد…</translation>
    </message>
    <message>
        <source>Rename Preset</source>
        <translation>إعادة تسمية الإعداد</translation>
    </message>
    <message>
        <source>Save Name</source>
        <translation>حفظ الاسم</translation>
    </message>
    <message>
        <source>Delete the preset %1?</source>
        <translation>حذف الإعداد %1؟</translation>
    </message>
    <message>
        <source>It leaves the Preset list and the saved library. The current tuning does not change.</source>
        <translation>سيُزال من قائمة الإعدادات ومن المكتبة المحفوظة. الضبط الحالي لن يتغيّر.</translation>
    </message>
    <message>
        <source>Delete Preset</source>
        <translation>حذف الإعداد</translation>
    </message>
    <message>
        <source>Rename or delete this preset</source>
        <translation>إعادة تسمية هذا الإعداد أو حذفه</translation>
    </message>
    <message>
        <source>Built-in presets cannot be renamed or deleted</source>
        <translation>لا يمكن إعادة تسمية الإعدادات المدمجة أو حذفها</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>الإعداد</translation>
    </message>
    <message>
        <source>Root</source>
        <translation>القرار</translation>
    </message>
    <message>
        <source>User Scale</source>
        <translation>سلّم المستخدم</translation>
    </message>
    <message>
        <source>Selected User Scale %1</source>
        <translation>سلّم المستخدم المحدد %1</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>تحميل</translation>
    </message>
</context>
<context>
    <name>velqora::ControlsStatusRow</name>
    <message>
        <source>Unsaved tuning changes</source>
        <translation>تغييرات غير محفوظة في الضبط</translation>
    </message>
    <message>
        <source>Preset loaded</source>
        <translation>الإعداد محمَّل</translation>
    </message>
    <message>
        <source>No MIDI destinations — connect the instrument, then Refresh</source>
        <translation>لا توجد وجهات MIDI — صِل الآلة ثم اضغط تحديث</translation>
    </message>
    <message>
        <source>MIDI OUT</source>
        <translation>مخرج MIDI</translation>
    </message>
    <message>
        <source>No MIDI destinations</source>
        <translation>لا توجد وجهات MIDI</translation>
    </message>
    <message>
        <source>MIDI destinations available</source>
        <translation>وجهات MIDI متاحة</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>القناة</translation>
    </message>
    <message>
        <source>The Global MIDI Channel set on the instrument</source>
        <translation>قناة MIDI العامة المضبوطة على الآلة</translation>
    </message>
    <message>
        <source>Only the KORG instruments have a Global MIDI Channel; this message reaches every channel</source>
        <translation>لآلات KORG وحدها قناة MIDI عامة؛ هذه الرسالة تصل إلى كل القنوات</translation>
    </message>
</context>
<context>
    <name>velqora::DeleteMemoryConfirmation</name>
    <message>
        <source>Delete selected memory?</source>
        <translation>حذف الذاكرة المحددة؟</translation>
    </message>
    <message>
        <source>The saved name and tuning will be removed from this slot. The current keyboard tuning will not change.</source>
        <translation>سيُزال الاسم والضبط المحفوظان من هذه الخانة. ضبط لوحة المفاتيح الحالي لن يتغيّر.</translation>
    </message>
    <message>
        <source>Delete Saved Memory</source>
        <translation>حذف الذاكرة المحفوظة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>velqora::DonateSheet</name>
    <message>
        <source>Support VELQORA</source>
        <translation>ادعم VELQORA</translation>
    </message>
    <message>
        <source>VELQORA is 100% free. Donations are entirely optional.</source>
        <translation>VELQORA مجاني بالكامل. التبرعات اختيارية تماماً.</translation>
    </message>
    <message>
        <source>Donations are not set up in this build.</source>
        <translation>التبرعات غير مهيّأة في هذا الإصدار.</translation>
    </message>
    <message>
        <source>Donate via PayPal</source>
        <translation>تبرّع عبر PayPal</translation>
    </message>
    <message>
        <source>IRIS Payments</source>
        <translation>مدفوعات IRIS</translation>
    </message>
    <message>
        <source>Copy IRIS mobile number</source>
        <translation>نسخ رقم هاتف IRIS</translation>
    </message>
    <message>
        <source>In your banking app, choose IRIS transfer and enter the mobile number above.</source>
        <translation>في تطبيق مصرفك، اختر تحويل IRIS وأدخل رقم الهاتف أعلاه.</translation>
    </message>
    <message>
        <source>Thank you for supporting independent music software!</source>
        <translation>شكراً لدعمك برمجيات الموسيقى المستقلة!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>velqora::EditorTexts</name>
    <message>
        <source>Live MIDI is OFF</source>
        <translation>MIDI المباشر متوقف</translation>
    </message>
    <message>
        <source>Live MIDI supported for Kronos 2, Kronos 3, Nautilus and MTS</source>
        <translation>MIDI المباشر مدعوم لآلات Kronos 2 وKronos 3 وNautilus وMTS</translation>
    </message>
    <message>
        <source>Select Kronos 2, Kronos 3, Nautilus or MTS for MIDI sending</source>
        <translation>اختر Kronos 2 أو Kronos 3 أو Nautilus أو MTS لإرسال MIDI</translation>
    </message>
    <message>
        <source>Save failed: %1</source>
        <translation>فشل الحفظ: %1</translation>
    </message>
    <message>
        <source>Import failed: %1</source>
        <translation>فشل الاستيراد: %1</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation>فشل التصدير: %1</translation>
    </message>
    <message>
        <source>no folder for application data</source>
        <translation>لا يوجد مجلد لبيانات التطبيق</translation>
    </message>
    <message>
        <source>Choose a slot, then save your tuning.</source>
        <translation>اختر خانة، ثم احفظ ضبطك.</translation>
    </message>
</context>
<context>
    <name>velqora::HeaderMidiPill</name>
    <message>
        <source>MIDI SEND FAILED</source>
        <translation>فشل إرسال MIDI</translation>
    </message>
    <message>
        <source>MIDI READY</source>
        <translation>MIDI جاهز</translation>
    </message>
    <message>
        <source>SELECT MIDI OUT</source>
        <translation>اختر مخرج MIDI</translation>
    </message>
</context>
<context>
    <name>velqora::HeaderView</name>
    <message>
        <source>About VELQORA</source>
        <translation>حول VELQORA</translation>
    </message>
    <message>
        <source>MODERN STUDIO PRO   /   LIVE MICROTONAL TUNING</source>
        <translation>استوديو حديث احترافي   /   ضبط دقيق الأبعاد مباشر</translation>
    </message>
</context>
<context>
    <name>velqora::KeyboardCard</name>
    <message>
        <source>STUDIO KEYBED</source>
        <translation>لوحة مفاتيح الاستوديو</translation>
    </message>
    <message>
        <source>12-NOTE MICROTONAL CONTROLLER  •  REAL-TIME MIDI</source>
        <translation>متحكم دقيق الأبعاد من 12 نغمة  •  MIDI فوري</translation>
    </message>
    <message>
        <source>LIVE MIDI</source>
        <translation>MIDI مباشر</translation>
    </message>
    <message>
        <source>Live piano keyboard</source>
        <translation>لوحة مفاتيح البيانو المباشرة</translation>
    </message>
    <message>
        <source>CLICK TO SEND</source>
        <translation>انقر للإرسال</translation>
    </message>
    <message>
        <source>HOLD TO TUNE</source>
        <translation>اضغط مطوّلاً للضبط</translation>
    </message>
    <message>
        <source>REAL-TIME SYSEx</source>
        <translation>SysEx فوري</translation>
    </message>
</context>
<context>
    <name>velqora::Language</name>
    <message>
        <source>System</source>
        <translation>النظام</translation>
    </message>
</context>
<context>
    <name>velqora::LanguagePickers</name>
    <message>
        <source>Automatic</source>
        <comment>note names that follow the language</comment>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>C D E</source>
        <comment>note names by letter</comment>
        <translation>C D E</translation>
    </message>
    <message>
        <source>Do Re Mi</source>
        <comment>note names by solfege syllable</comment>
        <translation>دو ري مي</translation>
    </message>
    <message>
        <source>The language of the window; System follows the desktop&apos;s</source>
        <translation>لغة النافذة؛ «النظام» تتبع لغة سطح المكتب</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>How notes are named: by letter or by solfège syllable; Automatic follows the language. Files and MIDI are the same either way.</source>
        <translation>طريقة تسمية النغمات: بالحروف أو بمقاطع الصولفيج؛ «تلقائي» يتبع اللغة. الملفات وMIDI لا تتغيّر في الحالتين.</translation>
    </message>
    <message>
        <source>Note names</source>
        <translation>أسماء النغمات</translation>
    </message>
</context>
<context>
    <name>velqora::LearnMidiMenu</name>
    <message>
        <source>Learn MIDI</source>
        <translation>تعلّم MIDI</translation>
    </message>
    <message>
        <source>Forget MIDI</source>
        <translation>نسيان MIDI</translation>
    </message>
    <message>
        <source>%1: move a pedal, pad or key…</source>
        <translation>%1: حرّك دوّاسة أو وسادة أو مفتاحاً…</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: not bound</source>
        <translation>%1: غير مربوط</translation>
    </message>
</context>
<context>
    <name>velqora::LivePianoKeyboard</name>
    <message>
        <source>Tune cents</source>
        <translation>ضبط السنتات</translation>
    </message>
    <message>
        <source>Piano keyboard</source>
        <translation>لوحة مفاتيح البيانو</translation>
    </message>
    <message>
        <source>%1, %2 cents</source>
        <translation>%1، %2 سنت</translation>
    </message>
    <message>
        <source>Click: send %1 • Hold: tune cents</source>
        <translation>نقرة: إرسال %1 • ضغط مطوّل: ضبط السنتات</translation>
    </message>
    <message>
        <source>Keys A W S E D F T G Y H U J K: play %1 … %1′ while held (Sound on; nothing is sent)</source>
        <translation>المفاتيح A W S E D F T G Y H U J K: تعزف من %1 إلى %1′ ما دامت مضغوطة (مع تشغيل الصوت؛ لا يُرسل شيء)</translation>
    </message>
    <message>
        <source>← → Home End: move the marker • Space: click it • Shift+Space: hold it</source>
        <translation>← → Home End: تحريك المؤشر • Space: النقر عليه • Shift+Space: الضغط المطوّل عليه</translation>
    </message>
</context>
<context>
    <name>velqora::MIDIManager</name>
    <message>
        <source>Scale %1</source>
        <translation>السلّم %1</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>جاهز</translation>
    </message>
    <message>
        <source>MIDI refresh failed (%1)</source>
        <translation>فشل تحديث MIDI (%1)</translation>
    </message>
    <message>
        <source>no MIDI service could be reached</source>
        <translation>تعذّر الوصول إلى أي خدمة MIDI</translation>
    </message>
    <message>
        <source>the destination is unknown</source>
        <translation>الوجهة غير معروفة</translation>
    </message>
    <message>
        <source>the destination is gone</source>
        <translation>الوجهة اختفت</translation>
    </message>
    <message>
        <source>the destination could not be connected</source>
        <translation>تعذّر الاتصال بالوجهة</translation>
    </message>
    <message>
        <source>the MIDI service refused the message</source>
        <translation>رفضت خدمة MIDI الرسالة</translation>
    </message>
    <message>
        <source>the MIDI server stopped</source>
        <translation>توقّف خادم MIDI</translation>
    </message>
    <message>
        <source>the MIDI server did not answer in time</source>
        <translation>لم يستجب خادم MIDI في الوقت المناسب</translation>
    </message>
    <message>
        <source>MIDI send failed (%1)</source>
        <translation>فشل إرسال MIDI (%1)</translation>
    </message>
    <message>
        <source>MIDI send failed: %1 (%2)</source>
        <translation>فشل إرسال MIDI: %1 (%2)</translation>
    </message>
    <message>
        <source>Unsupported instrument</source>
        <translation>آلة غير مدعومة</translation>
    </message>
    <message>
        <source>Invalid scale</source>
        <translation>سلّم غير صالح</translation>
    </message>
    <message>
        <source>Select a MIDI destination first.</source>
        <translation>اختر وجهة MIDI أولاً.</translation>
    </message>
    <message>
        <source>%1 %2 sent • %3</source>
        <translation>أُرسلت %1 %2 • %3</translation>
    </message>
    <message numerus="yes">
        <source>%n notes sent • MTS</source>
        <translation>
            <numerusform>لم تُرسَل أي نغمة • MTS</numerusform>
            <numerusform>أُرسلت نغمة واحدة • MTS</numerusform>
            <numerusform>أُرسلت نغمتان • MTS</numerusform>
            <numerusform>أُرسلت %n نغمات • MTS</numerusform>
            <numerusform>أُرسلت %n نغمة • MTS</numerusform>
            <numerusform>أُرسلت %n نغمة • MTS</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notes sent • %1</source>
        <translation>
            <numerusform>لم تُرسَل أي نغمة • %1</numerusform>
            <numerusform>أُرسلت نغمة واحدة • %1</numerusform>
            <numerusform>أُرسلت نغمتان • %1</numerusform>
            <numerusform>أُرسلت %n نغمات • %1</numerusform>
            <numerusform>أُرسلت %n نغمة • %1</numerusform>
            <numerusform>أُرسلت %n نغمة • %1</numerusform>
        </translation>
    </message>
    <message>
        <source>All notes off sent • 16 channels</source>
        <translation>أُرسل إطفاء كل النغمات • 16 قناة</translation>
    </message>
</context>
<context>
    <name>velqora::MainWindowView</name>
    <message>
        <source>The session could not be saved (%1); close the window again to quit without it</source>
        <translation>تعذّر حفظ الجلسة (%1)؛ أغلق النافذة مرة أخرى للخروج دونها</translation>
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
        <translation>بياتي</translation>
    </message>
    <message>
        <source>Sikah</source>
        <translation>سيكاه</translation>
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
        <translation>كرد</translation>
    </message>
    <message>
        <source>Nakriz</source>
        <translation>نكريز</translation>
    </message>
    <message>
        <source>Huzam</source>
        <translation>هزام</translation>
    </message>
    <message>
        <source>Jiharkah</source>
        <translation>جهاركاه</translation>
    </message>
    <message>
        <source>Suznak</source>
        <translation>سوزناك</translation>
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
        <translation>سيكاه</translation>
    </message>
    <message>
        <source>Nihavend</source>
        <translation>نهاوند</translation>
    </message>
    <message>
        <source>Kürdî</source>
        <translation>كردي</translation>
    </message>
    <message>
        <source>Shur</source>
        <translation>شور</translation>
    </message>
    <message>
        <source>Homayun</source>
        <translation>همايون</translation>
    </message>
    <message>
        <source>Chahargah</source>
        <translation>جهاركاه</translation>
    </message>
    <message>
        <source>Mahur</source>
        <translation>ماهور</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>عربي</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>تركي</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>فارسي</translation>
    </message>
    <message>
        <source>quarter tones</source>
        <translation>أرباع الصوت</translation>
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
        <translation>فارغة</translation>
    </message>
    <message>
        <source>Memory %1, %2</source>
        <translation>الذاكرة %1، %2</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>محددة</translation>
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
        <translation>النغمة %1%2</translation>
    </message>
    <message>
        <source>Program %1</source>
        <translation>البرنامج %1</translation>
    </message>
    <message>
        <source>%1 · Ch %2</source>
        <translation>%1 · قناة %2</translation>
    </message>
</context>
<context>
    <name>velqora::NoteEditor</name>
    <message>
        <source>TUNE</source>
        <translation>ضبط</translation>
    </message>
    <message>
        <source>TUNE %1</source>
        <translation>ضبط %1</translation>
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
        <translation>تُطبَّق التغييرات مباشرة</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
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
        <translation>ري</translation>
    </message>
    <message>
        <source>Mi</source>
        <comment>solfege syllable of E</comment>
        <translation>مي</translation>
    </message>
    <message>
        <source>Fa</source>
        <comment>solfege syllable of F</comment>
        <translation>فا</translation>
    </message>
    <message>
        <source>Sol</source>
        <comment>solfege syllable of G</comment>
        <translation>صول</translation>
    </message>
    <message>
        <source>La</source>
        <comment>solfege syllable of A</comment>
        <translation>لا</translation>
    </message>
    <message>
        <source>Si</source>
        <comment>solfege syllable of B</comment>
        <translation>سي</translation>
    </message>
</context>
<context>
    <name>velqora::PanelKit</name>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>velqora::PresetNames</name>
    <message>
        <source>Equal Temperament</source>
        <translation>التعديل المتساوي</translation>
    </message>
</context>
<context>
    <name>velqora::QuestionSheet</name>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>velqora::RenameMemorySheet</name>
    <message>
        <source>Rename Memory %1</source>
        <translation>إعادة تسمية الذاكرة %1</translation>
    </message>
    <message>
        <source>Memory name</source>
        <translation>اسم الذاكرة</translation>
    </message>
    <message>
        <source>Save Name</source>
        <translation>حفظ الاسم</translation>
    </message>
</context>
<context>
    <name>velqora::ResetScaleButton</name>
    <message>
        <source>RESET SCALE</source>
        <translation>تصفير السلّم</translation>
    </message>
    <message>
        <source>Reset all 12 notes to 0 cents; send to Kronos 2, Kronos 3, Nautilus or MTS when Live MIDI is enabled</source>
        <translation>إعادة النغمات الـ12 كلها إلى 0 سنت؛ وإرسالها إلى Kronos 2 أو Kronos 3 أو Nautilus أو MTS حين يكون MIDI المباشر مفعّلاً</translation>
    </message>
    <message>
        <source>Reset Scale to 12-tone equal temperament</source>
        <translation>إعادة السلّم إلى التعديل المتساوي ذي الـ12 نغمة</translation>
    </message>
</context>
<context>
    <name>velqora::SaveSheet</name>
    <message>
        <source>Save Custom Preset</source>
        <translation>حفظ إعداد خاص</translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>اسم الإعداد</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
</context>
<context>
    <name>velqora::ScalaDropTarget</name>
    <message>
        <source>Drop to import the Scala scale</source>
        <translation>أفلِت لاستيراد سلّم Scala</translation>
    </message>
    <message>
        <source>only Scala files (.scl, .ascl, .kbm) can be dropped</source>
        <translation>يمكن إفلات ملفات Scala فقط (.scl، .ascl، .kbm)</translation>
    </message>
    <message>
        <source>only files on this computer can be dropped, not links</source>
        <translation>يمكن إفلات الملفات الموجودة على هذا الحاسوب فقط، لا الروابط</translation>
    </message>
    <message>
        <source>only Scala files (.scl, .ascl, .kbm) can be dropped, not %1</source>
        <translation>يمكن إفلات ملفات Scala فقط (.scl، .ascl، .kbm)، لا %1</translation>
    </message>
</context>
<context>
    <name>velqora::ScalaFileDialogs</name>
    <message>
        <source>Import a Scala Scale</source>
        <translation>استيراد سلّم Scala</translation>
    </message>
    <message>
        <source>Scala scale and keyboard mapping (*.scl *.ascl *.kbm)</source>
        <translation>سلّم Scala وتعيين لوحة المفاتيح (*.scl *.ascl *.kbm)</translation>
    </message>
    <message>
        <source>Scala scale (*.scl *.ascl)</source>
        <translation>سلّم Scala (*.scl *.ascl)</translation>
    </message>
    <message>
        <source>Scala keyboard mapping (*.kbm)</source>
        <translation>تعيين لوحة مفاتيح Scala (*.kbm)</translation>
    </message>
    <message>
        <source>Export as a Scala Scale</source>
        <translation>تصدير كسلّم Scala</translation>
    </message>
    <message>
        <source>Scala scale (*.scl)</source>
        <translation>سلّم Scala (*.scl)</translation>
    </message>
    <message>
        <source>AnaMark tuning (*.tun)</source>
        <translation>ضبط AnaMark (*.tun)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Replace %1?</source>
        <translation>استبدال %1؟</translation>
    </message>
    <message>
        <source>A file of that name is already in the folder.</source>
        <translation>يوجد ملف بهذا الاسم في المجلد.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>استبدال</translation>
    </message>
    <message>
        <source> and </source>
        <translation> و</translation>
    </message>
    <message>
        <source>The export writes %1 and %2 side by side.</source>
        <translation>يكتب التصدير %1 و%2 جنباً إلى جنب.</translation>
    </message>
</context>
<context>
    <name>velqora::SoundControls</name>
    <message>
        <source>Sound on: every key plays at its tuned pitch through %1. Sending is unaffected.</source>
        <translation>الصوت مشغّل: كل مفتاح يعزف بدرجته المضبوطة عبر %1. الإرسال لا يتأثر.</translation>
    </message>
    <message>
        <source>Sound: starting the audio output…</source>
        <translation>الصوت: جارٍ تشغيل مخرج الصوت…</translation>
    </message>
    <message>
        <source>Sound off: turn on to hear every key at its tuned pitch here (sending is unaffected).</source>
        <translation>الصوت متوقف: شغّله لتسمع كل مفتاح بدرجته المضبوطة هنا (الإرسال لا يتأثر).</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>Play Scale</source>
        <translation>عزف السلّم</translation>
    </message>
    <message>
        <source>Plays the twelve notes upwards from the root and the root an octave above, 0.3 s each</source>
        <translation>يعزف النغمات الاثنتي عشرة صعوداً من القرار ثم القرار بعد أوكتاف، 0.3 ث لكل نغمة</translation>
    </message>
    <message>
        <source>Sound stopped: the JACK server went away</source>
        <translation>توقّف الصوت: خادم JACK لم يعد متاحاً</translation>
    </message>
    <message>
        <source>Sound program</source>
        <translation>برنامج الصوت</translation>
    </message>
    <message>
        <source>Plays the maqam&apos;s degrees from its tonic up to the octave and back down, 0.3 s each</source>
        <translation>يعزف درجات المقام من قراره صعوداً إلى الجواب ثم نزولاً، 0.3 ث لكل درجة</translation>
    </message>
</context>
<context>
    <name>velqora::SoundFontFile</name>
    <message>
        <source>no file was given</source>
        <translation>لم يُعطَ أي ملف</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>الملف غير موجود</translation>
    </message>
    <message>
        <source>the file may not be read (permission denied)</source>
        <translation>لا يُسمح بقراءة الملف (رُفض الإذن)</translation>
    </message>
    <message>
        <source>the file cannot be opened (%1)</source>
        <translation>يتعذّر فتح الملف (%1)</translation>
    </message>
    <message>
        <source>the file cannot be examined (%1)</source>
        <translation>تتعذّر معاينة الملف (%1)</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>إنه مجلد لا ملف</translation>
    </message>
    <message>
        <source>it is not a regular file (a pipe, a socket or a device)</source>
        <translation>ليس ملفاً عادياً (أنبوب أو مقبس أو جهاز)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>الملف فارغ</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>تتعذّر قراءة الملف (%1)</translation>
    </message>
    <message>
        <source>it is not a SoundFont file (.sf2 or .sf3)</source>
        <translation>ليس ملف SoundFont (.sf2 أو .sf3)</translation>
    </message>
    <message>
        <source>the file is cut short (it holds fewer bytes than its header says)</source>
        <translation>الملف مبتور (يحوي بايتات أقل مما يذكر ترويسته)</translation>
    </message>
    <message>
        <source>the file is damaged (its first part is not a SoundFont&apos;s)</source>
        <translation>الملف تالف (جزؤه الأول ليس جزء SoundFont)</translation>
    </message>
    <message>
        <source>the synthesizer could not be made</source>
        <translation>تعذّر إنشاء المُركِّب الصوتي</translation>
    </message>
    <message>
        <source>FluidSynth cannot read the instruments in it</source>
        <translation>لا يستطيع FluidSynth قراءة الآلات التي فيه</translation>
    </message>
</context>
<context>
    <name>velqora::SoundFontPicker</name>
    <message>
        <source>none installed</source>
        <translation>لا شيء مثبّت</translation>
    </message>
    <message>
        <source>Default (%1)</source>
        <translation>الافتراضي (%1)</translation>
    </message>
    <message>
        <source>Other…</source>
        <translation>آخر…</translation>
    </message>
    <message>
        <source>Soundfont</source>
        <translation>خط الأصوات</translation>
    </message>
    <message>
        <source>Choose a Soundfont</source>
        <translation>اختر خط أصوات</translation>
    </message>
    <message>
        <source>SoundFont files (*.sf2 *.sf3);;All files (*)</source>
        <translation>ملفات SoundFont (*.sf2 *.sf3);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>Loading sound…</source>
        <translation>جارٍ تحميل الصوت…</translation>
    </message>
</context>
<context>
    <name>velqora::SoundPrograms</name>
    <message>
        <source>Oboe</source>
        <translation>أوبوا</translation>
    </message>
    <message>
        <source>Sitar</source>
        <translation>سيتار</translation>
    </message>
    <message>
        <source>Koto</source>
        <translation>كوتو</translation>
    </message>
    <message>
        <source>Shakuhachi</source>
        <translation>شاكوهاتشي</translation>
    </message>
    <message>
        <source>Pan Flute</source>
        <translation>ناي بان</translation>
    </message>
    <message>
        <source>Strings</source>
        <translation>وتريات</translation>
    </message>
    <message>
        <source>Harpsichord</source>
        <translation>هاربسيكورد</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>بيانو</translation>
    </message>
</context>
<context>
    <name>velqora::SoundService</name>
    <message>
        <source>No audio output: no JACK server runs, neither PipeWire nor PulseAudio answers, and ALSA finds no sound card.</source>
        <translation>لا يوجد مخرج صوت: لا يعمل خادم JACK، ولا يستجيب PipeWire ولا PulseAudio، ولا يجد ALSA بطاقة صوت.</translation>
    </message>
    <message>
        <source>No audio output could be opened.</source>
        <translation>تعذّر فتح أي مخرج صوت.</translation>
    </message>
    <message>
        <source>No sound: no General MIDI soundfont is installed.</source>
        <translation>لا صوت: لم يُثبَّت خط أصوات General MIDI.</translation>
    </message>
    <message>
        <source>The soundfont “%1” was not loaded: %2.</source>
        <translation>لم يُحمَّل خط الأصوات «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>velqora::StageButtons</name>
    <message>
        <source>USER SCALES</source>
        <translation>سلالم المستخدم</translation>
    </message>
    <message>
        <source>The instrument&apos;s 16 user scales: what was written there, and writing them all</source>
        <translation>سلالم المستخدم الـ16 في الآلة: ما كُتب فيها، وكتابتها كلها</translation>
    </message>
    <message>
        <source>COMPARE</source>
        <translation>مقارنة</translation>
    </message>
    <message>
        <source>Switch between the edited tuning and the one the edit started from</source>
        <translation>بدّل بين الضبط المعدَّل والضبط الذي بدأ منه التعديل</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>مقارنة</translation>
    </message>
    <message>
        <source>ALL NOTES OFF</source>
        <translation>إطفاء كل النغمات</translation>
    </message>
    <message>
        <source>Send All Notes Off and All Sound Off on all 16 channels, and silence the sound</source>
        <translation>أرسل «إطفاء كل النغمات» و«إطفاء كل الأصوات» على القنوات الـ16 كلها، وأسكت الصوت</translation>
    </message>
</context>
<context>
    <name>velqora::SupportButton</name>
    <message>
        <source>SUPPORT / DONATE</source>
        <translation>الدعم / التبرع</translation>
    </message>
    <message>
        <source>Optional support — VELQORA is always free</source>
        <translation>دعم اختياري — VELQORA مجاني دائماً</translation>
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
        <translation>الضبط الدقيق الأبعاد</translation>
    </message>
    <message>
        <source>ADVANCED • 12-NOTE CENTS EDITOR</source>
        <translation>متقدم • محرّر السنتات للنغمات الـ12</translation>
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
        <translation>انقر لكتابة السنتات</translation>
    </message>
    <message>
        <source>Type a whole number from −99 to +99</source>
        <translation>اكتب عدداً صحيحاً من ⁦−99⁩ إلى ⁦+99⁩</translation>
    </message>
</context>
<context>
    <name>velqora::UserScalesSheet</name>
    <message>
        <source>%1 • %2 • to be written</source>
        <translation>%1 • %2 • بانتظار الكتابة</translation>
    </message>
    <message>
        <source>Not written from here</source>
        <translation>لم يُكتب من هنا</translation>
    </message>
    <message>
        <source>Current Tuning</source>
        <translation>الضبط الحالي</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>الإعداد</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>الذاكرة</translation>
    </message>
    <message>
        <source>Memory %1: %2</source>
        <translation>الذاكرة %1: %2</translation>
    </message>
    <message>
        <source>Memory %1: Empty</source>
        <translation>الذاكرة %1: فارغة</translation>
    </message>
    <message>
        <source>Leave Empty</source>
        <translation>اتركها فارغة</translation>
    </message>
    <message>
        <source>User Scales on %1</source>
        <translation>سلالم المستخدم على %1</translation>
    </message>
    <message>
        <source>Global MIDI Channel %1</source>
        <translation>قناة MIDI العامة %1</translation>
    </message>
    <message>
        <source>Scale %1</source>
        <translation>السلّم %1</translation>
    </message>
    <message>
        <source>Put Here</source>
        <translation>ضعه هنا</translation>
    </message>
    <message>
        <source>Put Here, Scale %1</source>
        <translation>ضعه هنا، السلّم %1</translation>
    </message>
    <message>
        <source>Open Bank…</source>
        <translation>فتح بنك…</translation>
    </message>
    <message>
        <source>Save Bank…</source>
        <translation>حفظ البنك…</translation>
    </message>
    <message>
        <source>Write All 16</source>
        <translation>كتابة الـ16 كلها</translation>
    </message>
    <message>
        <source>Write every filled slot into the instrument, one message at a time</source>
        <translation>اكتب كل خانة مملوءة في الآلة، رسالة تلو الأخرى</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Save Bank</source>
        <translation>حفظ البنك</translation>
    </message>
    <message>
        <source>Bank (*.json)</source>
        <translation>بنك (*.json)</translation>
    </message>
    <message>
        <source>Save failed: %1</source>
        <translation>فشل الحفظ: %1</translation>
    </message>
    <message>
        <source>Saved the bank as %1</source>
        <translation>حُفظ البنك باسم %1</translation>
    </message>
    <message>
        <source>Open Bank</source>
        <translation>فتح بنك</translation>
    </message>
    <message>
        <source>Open failed, nothing changed: %1</source>
        <translation>فشل الفتح، لم يتغيّر شيء: %1</translation>
    </message>
    <message>
        <source>Opened %1: write it with “Write All 16”</source>
        <translation>فُتح %1: اكتبه بـ«كتابة الـ16 كلها»</translation>
    </message>
    <message>
        <source>Maqam Library</source>
        <translation>مكتبة المقامات</translation>
    </message>
</context>
<context>
    <name>velqora::VelqoraApp</name>
    <message>
        <source>the window open on this data folder did not answer</source>
        <translation>لم تستجب النافذة المفتوحة على مجلد البيانات هذا</translation>
    </message>
    <message>
        <source>another VELQORA holds this data folder but cannot be reached</source>
        <translation>نسخة أخرى من VELQORA تشغل مجلد البيانات هذا ولا يمكن الوصول إليها</translation>
    </message>
    <message>
        <source>the window is closing</source>
        <translation>النافذة تُغلق</translation>
    </message>
</context>
</TS>
