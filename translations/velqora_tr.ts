<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>AboutSheet</name>
    <message>
        <source>Show the splash at start</source>
        <translation>Açılışta karşılama ekranını göster</translation>
    </message>
</context>
<context>
    <name>DataFileNotices</name>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>%1 MiB&apos;den büyük</translation>
    </message>
    <message>
        <source>it is nested deeper than %1 levels</source>
        <translation>%1 düzeyden daha derin iç içe</translation>
    </message>
    <message>
        <source>%1 could not be read (%2); it is kept and will be set aside as %1.damaged-… at the next save</source>
        <translation>%1 okunamadı (%2); saklanıyor ve bir sonraki kayıtta %1.damaged-… olarak kenara alınacak</translation>
    </message>
    <message>
        <source>presets.json (%1) and user-memories.json (%2) could not be read; both are kept and will be set aside as .damaged-… files at the next save</source>
        <translation>presets.json (%1) ve user-memories.json (%2) okunamadı; ikisi de saklanıyor ve bir sonraki kayıtta .damaged-… dosyaları olarak kenara alınacak</translation>
    </message>
    <message>
        <source>it is not JSON, or it holds an entry that is not a tuning</source>
        <translation>JSON değil ya da akort olmayan bir kayıt içeriyor</translation>
    </message>
    <message>
        <source>it is not a file that can be read</source>
        <translation>okunabilen bir dosya değil</translation>
    </message>
    <message>
        <source>none of its presets has twelve notes</source>
        <translation>hazır ayarlarının hiçbirinde on iki nota yok</translation>
    </message>
    <message>
        <source>none of its entries fits a memory slot</source>
        <translation>kayıtlarının hiçbiri bir bellek yuvasına uymuyor</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Microtonal Tuning Editor</source>
        <translation>Mikrotonal Akort Düzenleyicisi</translation>
    </message>
    <message>
        <source>Edit maqam tunings and Scala scales, and send them to KORG KRONOS and NAUTILUS or over MTS</source>
        <translation>Makam akortlarını ve Scala dizilerini düzenleyin, KORG KRONOS ve NAUTILUS&apos;a ya da MTS üzerinden gönderin</translation>
    </message>
    <message>
        <source>Microtonal tuning editor for KORG workstations</source>
        <translation>KORG iş istasyonları için mikrotonal akort düzenleyicisi</translation>
    </message>
</context>
<context>
    <name>MIDIManager</name>
    <message>
        <source>MIDI send not confirmed: the destination went away (%1)</source>
        <translation>MIDI gönderimi doğrulanmadı: hedef gitti (%1)</translation>
    </message>
</context>
<context>
    <name>PresetPicker</name>
    <message>
        <source>Type to filter</source>
        <translation>Süzmek için yazın</translation>
    </message>
    <message>
        <source>Filter presets</source>
        <translation>Hazır ayarları süz</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arap</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Türk</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>İran</translation>
    </message>
    <message>
        <source>Built-in presets</source>
        <translation>Yerleşik hazır ayarlar</translation>
    </message>
    <message>
        <source>Your presets</source>
        <translation>Hazır ayarlarınız</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Komut satırı seçenekleriyle ilgili yardımı gösterir.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Qt&apos;ye özgü seçenekler dahil yardımı gösterir.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Sürüm bilgisini gösterir.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Seçenekler:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Bağımsız değişkenler:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Bilinmeyen seçenek &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Bilinmeyen seçenekler: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; sonrasında değer eksik.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; sonrasında beklenmeyen değer.</translation>
    </message>
</context>
<context>
    <name>SessionKeeper</name>
    <message>
        <source>session.json could not be saved (%1); it is tried again every second</source>
        <translation>session.json kaydedilemedi (%1); her saniye yeniden deneniyor</translation>
    </message>
</context>
<context>
    <name>SessionNotices</name>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>%1 MiB&apos;den büyük</translation>
    </message>
    <message>
        <source>it is nested deeper than %1 levels</source>
        <translation>%1 düzeyden daha derin iç içe</translation>
    </message>
    <message>
        <source>it is not JSON</source>
        <translation>JSON değil</translation>
    </message>
    <message>
        <source>it holds no JSON object</source>
        <translation>bir JSON nesnesi içermiyor</translation>
    </message>
    <message>
        <source>it is not a file that can be read</source>
        <translation>okunabilen bir dosya değil</translation>
    </message>
    <message>
        <source>session.json could not be read; it is set aside as %1 and the defaults are used (%2)</source>
        <translation>session.json okunamadı; %1 olarak kenara alındı ve varsayılanlar kullanılıyor (%2)</translation>
    </message>
    <message>
        <source>session.json could not be read and could not be set aside; the defaults are used and this session is not kept (%1)</source>
        <translation>session.json okunamadı ve kenara alınamadı; varsayılanlar kullanılıyor ve bu oturum saklanmıyor (%1)</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 iki kez verilmiş</translation>
    </message>
    <message>
        <source>%1 holds a byte that is not UTF-8</source>
        <translation>%1 UTF-8 olmayan bir bayt içeriyor</translation>
    </message>
    <message>
        <source>Part of session.json could not be read and is back at its defaults: %1</source>
        <translation>session.json&apos;un bir bölümü okunamadı ve varsayılanlarına döndü: %1</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
</context>
<context>
    <name>velqora::AboutSheet</name>
    <message>
        <source>About VELQORA</source>
        <translation>VELQORA Hakkında</translation>
    </message>
    <message>
        <source>Professional microtonal tuning editor for KORG KRONOS, KRONOS 2, KRONOS 3 and NAUTILUS, and for every instrument that takes MTS (MIDI Tuning Standard)</source>
        <translation>KORG KRONOS, KRONOS 2, KRONOS 3 ve NAUTILUS ile MTS (MIDI Akort Standardı) alan her enstrüman için profesyonel mikrotonal akort düzenleyicisi</translation>
    </message>
    <message>
        <source>by %1</source>
        <translation>%1 tarafından</translation>
    </message>
    <message>
        <source>Free for everyone • No license key required</source>
        <translation>Herkes için ücretsiz • Lisans anahtarı gerekmez</translation>
    </message>
    <message>
        <source>Made for musicians, with love. Music should bring us together, not cost us more.</source>
        <translation>Müzisyenler için sevgiyle yapıldı. Müzik bizi bir araya getirmeli, bize daha pahalıya mal olmamalı.</translation>
    </message>
    <message>
        <source>Support / Donate ❤️</source>
        <translation>Destek / Bağış ❤️</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>velqora::ActionsRow</name>
    <message>
        <source>Transpose</source>
        <translation>Transpoze</translation>
    </message>
    <message>
        <source>SEND FULL TUNING</source>
        <translation>TÜM AKORDU GÖNDER</translation>
    </message>
    <message>
        <source>Send all 12 notes to the instrument</source>
        <translation>12 notanın tümünü enstrümana gönder</translation>
    </message>
    <message>
        <source>Advanced MIDI</source>
        <translation>Gelişmiş MIDI</translation>
    </message>
    <message>
        <source>Kronos 2, Kronos 3, Nautilus &amp; MTS • Other models pending verification</source>
        <translation>Kronos 2, Kronos 3, Nautilus ve MTS • Diğer modeller doğrulama bekliyor</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Geri Al</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Yinele</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>undo or redo, then the step</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Ayarı Kaydet</translation>
    </message>
    <message>
        <source>Save the tuning as a custom preset</source>
        <translation>Akordu özel hazır ayar olarak kaydet</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>İçe Aktar…</translation>
    </message>
    <message>
        <source>Import a 12-note Scala scale (.scl), with its keyboard mapping (.kbm)</source>
        <translation>12 sesli bir Scala dizisini (.scl) klavye eşlemesiyle (.kbm) birlikte içe aktar</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Dışa Aktar…</translation>
    </message>
    <message>
        <source>Export the tuning as a Scala scale (.scl) and keyboard mapping (.kbm), or as an AnaMark tuning file (.tun) of all 128 notes</source>
        <translation>Akordu Scala dizisi (.scl) ve klavye eşlemesi (.kbm) olarak ya da 128 notanın tümü için AnaMark akort dosyası (.tun) olarak dışa aktar</translation>
    </message>
    <message>
        <source>Save Library</source>
        <translation>Kitaplığı Kaydet</translation>
    </message>
    <message>
        <source>Apply Transpose</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>BY %1</source>
        <translation>%1 TARAFINDAN</translation>
    </message>
    <message>
        <source>• FREE EDITION</source>
        <translation>• ÜCRETSİZ SÜRÜM</translation>
    </message>
    <message>
        <source>Next Memory</source>
        <translation>Sonraki Bellek</translation>
    </message>
    <message>
        <source>Previous Memory</source>
        <translation>Önceki Bellek</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Karşılaştır</translation>
    </message>
</context>
<context>
    <name>velqora::BankFile</name>
    <message>
        <source>it is not a bank file (not a JSON object)</source>
        <translation>bir bank dosyası değil (JSON nesnesi değil)</translation>
    </message>
    <message>
        <source>it lacks the name, instrument, channel or slots of a bank</source>
        <translation>bir bankın adı, enstrümanı, kanalı ya da yuvaları eksik</translation>
    </message>
    <message>
        <source>its channel is not 1 to 16</source>
        <translation>kanalı 1 ile 16 arası değil</translation>
    </message>
    <message>
        <source>its slots are not 16 scales of a name, a root 0 to 11 and 12 cents from -99 to +99</source>
        <translation>yuvaları; bir ad, 0 ile 11 arası bir durak ve -99 ile +99 arası 12 sentten oluşan 16 dizi değil</translation>
    </message>
</context>
<context>
    <name>velqora::BankPlan</name>
    <message>
        <source>there is no such file</source>
        <translation>böyle bir dosya yok</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>okunamadı</translation>
    </message>
</context>
<context>
    <name>velqora::BankRequests</name>
    <message>
        <source>cannot write the bank &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; bankı yazılamıyor: %2</translation>
    </message>
    <message>
        <source>user scales are written to Kronos 2, Kronos 3 and Nautilus, not &quot;%1&quot;</source>
        <translation>kullanıcı dizileri &quot;%1&quot; değil, Kronos 2, Kronos 3 ve Nautilus&apos;a yazılır</translation>
    </message>
    <message>
        <source>the bank &quot;%1&quot; has no scale to write</source>
        <translation>&quot;%1&quot; bankında yazılacak dizi yok</translation>
    </message>
</context>
<context>
    <name>velqora::BankStore</name>
    <message>
        <source>user-scales.json could not be read; it is kept and will be set aside as user-scales.json.damaged-… at the next write</source>
        <translation>user-scales.json okunamadı; saklanıyor ve bir sonraki yazımda user-scales.json.damaged-… olarak kenara alınacak</translation>
    </message>
    <message>
        <source>could not move the damaged user-scales.json aside</source>
        <translation>hasarlı user-scales.json kenara alınamadı</translation>
    </message>
    <message>
        <source>user-scales.json could not be saved (%1); it is tried again at the next write</source>
        <translation>user-scales.json kaydedilemedi (%1); bir sonraki yazımda yeniden denenecek</translation>
    </message>
</context>
<context>
    <name>velqora::BankWriter</name>
    <message>
        <source>User scales are written to Kronos 2, Kronos 3 and Nautilus</source>
        <translation>Kullanıcı dizileri Kronos 2, Kronos 3 ve Nautilus&apos;a yazılır</translation>
    </message>
    <message>
        <source>No scale to write: put a tuning into a slot first</source>
        <translation>Yazılacak dizi yok: önce bir yuvaya bir akort koyun</translation>
    </message>
    <message>
        <source>Select a MIDI destination first.</source>
        <translation>Önce bir MIDI hedefi seçin.</translation>
    </message>
    <message>
        <source>Writing cancelled: no scale was written completely</source>
        <translation>Yazma iptal edildi: hiçbir dizi tam yazılmadı</translation>
    </message>
    <message>
        <source>Writing cancelled after Scale %1</source>
        <translation>Yazma Dizi %1&apos;den sonra iptal edildi</translation>
    </message>
    <message>
        <source>Writing cancelled after %1 scales: %2</source>
        <translation>Yazma %1 diziden sonra iptal edildi: %2</translation>
    </message>
    <message>
        <source>Writing Scale %1 of 16…</source>
        <translation>Dizi %1 / 16 yazılıyor…</translation>
    </message>
    <message>
        <source>Writing stopped at Scale %1: %2</source>
        <translation>Yazma Dizi %1&apos;de durdu: %2</translation>
    </message>
    <message>
        <source>Wrote Scale %1</source>
        <translation>Dizi %1 yazıldı</translation>
    </message>
    <message>
        <source>Wrote %1 scales: %2</source>
        <translation>%1 dizi yazıldı: %2</translation>
    </message>
</context>
<context>
    <name>velqora::CommandLine</name>
    <message>
        <source>Print the names of the MIDI destinations, one a line.</source>
        <translation>MIDI hedeflerinin adlarını, her satıra bir tane yazdırır.</translation>
    </message>
    <message>
        <source>Print the names of the presets --send takes, one a line.</source>
        <translation>--send seçeneğinin kabul ettiği hazır ayarların adlarını, her satıra bir tane yazdırır.</translation>
    </message>
    <message>
        <source>Send a tuning without opening a window: SOURCE is a .scl or .ascl file or the name of a preset in the library.</source>
        <translation>Pencere açmadan bir akort gönderir: SOURCE bir .scl ya da .ascl dosyası veya kütüphanedeki bir hazır ayarın adıdır.</translation>
    </message>
    <message>
        <source>With a .scl SOURCE: the keyboard mapping whose middle note is the tonic.</source>
        <translation>.scl türünde bir SOURCE ile: orta notası durak olan klavye eşlemesi.</translation>
    </message>
    <message>
        <source>The MIDI destination to send to, as --list-destinations prints it.</source>
        <translation>Gönderilecek MIDI hedefi, --list-destinations&apos;ın yazdığı biçimde.</translation>
    </message>
    <message>
        <source>The user scale to write, 0 to %1 (default 0).</source>
        <translation>Yazılacak kullanıcı dizisi, 0 ile %1 arası (varsayılan 0).</translation>
    </message>
    <message>
        <source>The instrument&apos;s Global MIDI Channel, %1 to %2 (default %1); KORG instruments only.</source>
        <translation>Enstrümanın Genel MIDI Kanalı, %1 ile %2 arası (varsayılan %1); yalnızca KORG enstrümanları.</translation>
    </message>
    <message>
        <source>With the MIDI Tuning Standard: scale2 or scale1 (the real-time scale/octave tuning in its 2-byte or 1-byte form), note (single-note changes of all 128 keys) or bulk (the bulk tuning dump); default scale2.</source>
        <translation>MIDI Akort Standardı ile: scale2 ya da scale1 (2 baytlık ya da 1 baytlık biçimde gerçek zamanlı dizi/oktav akordu), note (128 tuşun tümü için tek nota değişiklikleri) ya da bulk (toplu akort dökümü); varsayılan scale2.</translation>
    </message>
    <message>
        <source>With the MIDI Tuning Standard: the device ID, all or 0 to 126 (default all).</source>
        <translation>MIDI Akort Standardı ile: aygıt kimliği, all ya da 0 ile 126 arası (varsayılan all).</translation>
    </message>
    <message>
        <source>With --mts-format note or bulk: the tuning program written, 0 to 127 (default 0).</source>
        <translation>--mts-format note ya da bulk ile: yazılan akort programı, 0 ile 127 arası (varsayılan 0).</translation>
    </message>
    <message>
        <source>With --mts-format note or bulk: the pitch of A4 in Hz, 400 to 480 (default 440).</source>
        <translation>--mts-format note ya da bulk ile: A4&apos;ün Hz cinsinden perdesi, 400 ile 480 arası (varsayılan 440).</translation>
    </message>
    <message>
        <source>The instrument the messages are made for: %1 (default %2).</source>
        <translation>İletilerin hazırlandığı enstrüman: %1 (varsayılan %2).</translation>
    </message>
    <message>
        <source>Edits a 12-note microtonal tuning and sends it to the instrument.
Without options it opens the window; FILE.scl [FILE.kbm] imports a scale into it once it shows.</source>
        <translation>12 sesli mikrotonal bir akordu düzenler ve enstrümana gönderir.
Seçeneksiz olarak pencereyi açar; FILE.scl [FILE.kbm] pencere görününce içine bir dizi aktarır.</translation>
    </message>
    <message>
        <source>A scale to import into the window.</source>
        <translation>Pencereye aktarılacak bir dizi.</translation>
    </message>
    <message>
        <source>no MIDI service could be reached</source>
        <translation>hiçbir MIDI hizmetine ulaşılamadı</translation>
    </message>
    <message>
        <source>the destination is no longer there</source>
        <translation>hedef artık yok</translation>
    </message>
    <message>
        <source>the messages did not reach the destination: our port was not connected to it</source>
        <translation>iletiler hedefe ulaşmadı: bağlantı noktamız ona bağlı değildi</translation>
    </message>
    <message>
        <source>the MIDI server went away</source>
        <translation>MIDI sunucusu gitti</translation>
    </message>
    <message>
        <source>the MIDI server does not answer (is it stopped or hung?)</source>
        <translation>MIDI sunucusu yanıt vermiyor (durdu mu, takıldı mı?)</translation>
    </message>
    <message>
        <source>the MIDI service refused the messages</source>
        <translation>MIDI hizmeti iletileri reddetti</translation>
    </message>
    <message>
        <source>--%1 is given more than once; one run takes one</source>
        <translation>--%1 birden çok kez verildi; bir çalıştırma bir tane alır</translation>
    </message>
    <message>
        <source>Usage: %1 [FILE.scl [FILE.kbm]]
       %1 --send SOURCE --to NAME [options]
       %1 --list-destinations | --list-presets</source>
        <translation>Kullanım: %1 [FILE.scl [FILE.kbm]]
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
Çıkış kodları:
  0  tamam: pencere kapandı ya da istek yerine getirildi
  1  anlaşıldı ama yerine getirilmedi; standart hatadaki bir satır nedenini söyler
  2  komut satırı anlaşılmadı

Örnekler:
  %1 rast.scl rast.kbm
      pencereyi açar ve diziyi klavye eşlemesiyle birlikte içe aktarır
  %1 --send Bayati --to &quot;KRONOS:KRONOS MIDI 1 28:0&quot; --slot 3
      Bayati hazır ayarını pencere açmadan bir Kronos 3&apos;ün 3 numaralı kullanıcı dizisine yazar
</translation>
    </message>
    <message>
        <source>the preset library %1 cannot be read</source>
        <translation>hazır ayar kütüphanesi %1 okunamıyor</translation>
    </message>
    <message>
        <source>the preset library (presets.json) could not be read; looking for &quot;%1&quot; among the built-in presets</source>
        <translation>hazır ayar kütüphanesi (presets.json) okunamadı; &quot;%1&quot; yerleşik hazır ayarlar arasında aranıyor</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Scala scale (.scl) and no preset has that name</source>
        <translation>&quot;%1&quot; bir Scala dizisi (.scl) değil ve bu adda bir hazır ayar yok</translation>
    </message>
    <message>
        <source>no preset named &quot;%1&quot; in the library</source>
        <translation>kütüphanede &quot;%1&quot; adlı bir hazır ayar yok</translation>
    </message>
    <message>
        <source>the preset &quot;%1&quot; does not hold twelve notes</source>
        <translation>&quot;%1&quot; hazır ayarı on iki nota içermiyor</translation>
    </message>
    <message>
        <source>--%1 goes with --instrument &quot;%2&quot;</source>
        <translation>--%1, --instrument &quot;%2&quot; ile birlikte kullanılır</translation>
    </message>
    <message>
        <source>--mts-format takes scale2, scale1, note or bulk, not &quot;%1&quot;</source>
        <translation>--mts-format scale2, scale1, note ya da bulk alır, &quot;%1&quot; değil</translation>
    </message>
    <message>
        <source>--device takes all or a number from 0 to %1, not &quot;%2&quot;</source>
        <translation>--device all ya da 0 ile %1 arası bir sayı alır, &quot;%2&quot; değil</translation>
    </message>
    <message>
        <source>--program takes a number from 0 to %1, not &quot;%2&quot;</source>
        <translation>--program 0 ile %1 arası bir sayı alır, &quot;%2&quot; değil</translation>
    </message>
    <message>
        <source>--a4 takes a frequency from %1 to %2 Hz, not &quot;%3&quot;</source>
        <translation>--a4 %1 ile %2 Hz arası bir frekans alır, &quot;%3&quot; değil</translation>
    </message>
    <message>
        <source>--send needs --to NAME (see --list-destinations)</source>
        <translation>--send, --to NAME gerektirir (bkz. --list-destinations)</translation>
    </message>
    <message>
        <source>unsupported instrument &quot;%1&quot; (choose one of %2)</source>
        <translation>desteklenmeyen enstrüman &quot;%1&quot; (şunlardan birini seçin: %2)</translation>
    </message>
    <message>
        <source>--slot takes a whole number, not &quot;%1&quot;</source>
        <translation>--slot bir tam sayı alır, &quot;%1&quot; değil</translation>
    </message>
    <message>
        <source>slot %1 is out of range (0 to %2)</source>
        <translation>%1 numaralı yuva aralık dışında (0 ile %2 arası)</translation>
    </message>
    <message>
        <source>--channel takes a number from %1 to %2, not &quot;%3&quot;</source>
        <translation>--channel %1 ile %2 arası bir sayı alır, &quot;%3&quot; değil</translation>
    </message>
    <message>
        <source>--kbm goes with a .scl SOURCE</source>
        <translation>--kbm, .scl türünde bir SOURCE ile kullanılır</translation>
    </message>
    <message>
        <source>no MIDI server answers: neither the ALSA sequencer nor a JACK server could be reached</source>
        <translation>hiçbir MIDI sunucusu yanıt vermiyor: ne ALSA sıralayıcısına ne de bir JACK sunucusuna ulaşılabildi</translation>
    </message>
    <message>
        <source>no MIDI destination named &quot;%1&quot; (see --list-destinations)</source>
        <translation>&quot;%1&quot; adlı bir MIDI hedefi yok (bkz. --list-destinations)</translation>
    </message>
    <message>
        <source>files to import open the window; they do not go with --send, --list-destinations or --list-presets</source>
        <translation>içe aktarılacak dosyalar pencereyi açar; --send, --list-destinations ya da --list-presets ile kullanılmaz</translation>
    </message>
    <message>
        <source>--%1 and --%2 are separate requests</source>
        <translation>--%1 ve --%2 ayrı isteklerdir</translation>
    </message>
    <message>
        <source>--%1 goes with --send</source>
        <translation>--%1, --send ile kullanılır</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Scala file; the window imports FILE.scl [FILE.kbm]</source>
        <translation>&quot;%1&quot; bir Scala dosyası değil; pencere FILE.scl [FILE.kbm] içe aktarır</translation>
    </message>
    <message>
        <source>at most two files: FILE.scl [FILE.kbm]</source>
        <translation>en çok iki dosya: FILE.scl [FILE.kbm]</translation>
    </message>
    <message>
        <source>two scales given; the window imports one FILE.scl, with at most one FILE.kbm</source>
        <translation>iki dizi verildi; pencere en çok bir FILE.kbm ile bir FILE.scl içe aktarır</translation>
    </message>
    <message>
        <source>two keyboard mappings given; the window imports one FILE.scl with one FILE.kbm</source>
        <translation>iki klavye eşlemesi verildi; pencere bir FILE.scl ile bir FILE.kbm içe aktarır</translation>
    </message>
    <message>
        <source>a keyboard mapping (.kbm) maps a scale; name the scale too: FILE.scl FILE.kbm</source>
        <translation>bir klavye eşlemesi (.kbm) bir diziyi eşler; diziyi de verin: FILE.scl FILE.kbm</translation>
    </message>
    <message>
        <source>cannot open a window: no display; without one, send a tuning with --send SOURCE --to NAME (see --help)</source>
        <translation>pencere açılamıyor: ekran yok; ekran olmadan bir akordu --send SOURCE --to NAME ile gönderin (bkz. --help)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names more than one preset in another case; give its exact name</source>
        <translation>&quot;%1&quot; büyük/küçük harf farkıyla birden çok hazır ayarı adlandırıyor; tam adını verin</translation>
    </message>
    <message>
        <source>--%1 goes with --mts-format note or bulk, not %2</source>
        <translation>--%1, %2 ile değil, --mts-format note ya da bulk ile kullanılır</translation>
    </message>
    <message>
        <source>With --mts-format note or bulk: after the tuning, choose its program on MIDI channel CHANNEL, 1 to 16 (RPN 3), for synthesizers that play a program only once it is chosen.</source>
        <translation>--mts-format note ya da bulk ile: akorttan sonra programını CHANNEL MIDI kanalında (1 ile 16 arası, RPN 3) seçer; programı yalnızca seçildiğinde çalan sentezleyiciler için.</translation>
    </message>
    <message>
        <source>Write every filled slot of a bank file (as the window&apos;s Save Bank… writes it) into the instrument&apos;s user scales, to the instrument and channel the bank names unless --instrument or --channel say otherwise.</source>
        <translation>Bir bank dosyasının her dolu yuvasını (pencerenin Bankı Kaydet… ile yazdığı gibi) enstrümanın kullanıcı dizilerine, --instrument ya da --channel aksini söylemedikçe bankın adlandırdığı enstrümana ve kanala yazar.</translation>
    </message>
    <message>
        <source>With --send: send only the notes that differ from what the slot was last written with from here (all twelve when that is not known).</source>
        <translation>--send ile: yalnızca yuvaya buradan en son yazılandan farklı notaları gönderir (bu bilinmiyorsa on ikisini de).</translation>
    </message>
    <message>
        <source>not confirmed: the destination went away</source>
        <translation>doğrulanmadı: hedef gitti</translation>
    </message>
    <message>
        <source>--select-program takes a MIDI channel from 1 to 16, not &quot;%1&quot;</source>
        <translation>--select-program 1 ile 16 arası bir MIDI kanalı alır, &quot;%1&quot; değil</translation>
    </message>
    <message>
        <source>MIDI send failed: %1</source>
        <translation>MIDI gönderimi başarısız: %1</translation>
    </message>
    <message>
        <source>--%1 does not go with --write-bank</source>
        <translation>--%1, --write-bank ile kullanılmaz</translation>
    </message>
    <message>
        <source>--write-bank needs --to NAME (see --list-destinations)</source>
        <translation>--write-bank, --to NAME gerektirir (bkz. --list-destinations)</translation>
    </message>
</context>
<context>
    <name>velqora::ContentView</name>
    <message>
        <source>Load %1</source>
        <translation>%1 yükleme</translation>
    </message>
    <message>
        <source>%1 would be larger than %2 MiB, too large to be read back</source>
        <translation>%1, %2 MiB&apos;den büyük olurdu; geri okunamayacak kadar büyük</translation>
    </message>
    <message>
        <source>could not move the damaged %1 aside</source>
        <translation>hasarlı %1 kenara alınamadı</translation>
    </message>
    <message>
        <source>the presets could not be encoded</source>
        <translation>hazır ayarlar kodlanamadı</translation>
    </message>
    <message>
        <source>the memory slots could not be encoded</source>
        <translation>bellek yuvaları kodlanamadı</translation>
    </message>
    <message>
        <source>Saved slot %1</source>
        <translation>%1 numaralı yuva kaydedildi</translation>
    </message>
    <message>
        <source>Slot %1 is empty</source>
        <translation>%1 numaralı yuva boş</translation>
    </message>
    <message>
        <source>Loaded %1</source>
        <translation>%1 yüklendi</translation>
    </message>
    <message>
        <source>Named %1</source>
        <translation>Adı %1 oldu</translation>
    </message>
    <message>
        <source>Deleted slot %1</source>
        <translation>%1 numaralı yuva silindi</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>%1 içe aktarma</translation>
    </message>
    <message>
        <source>Imported %1</source>
        <translation>%1 içe aktarıldı</translation>
    </message>
    <message>
        <source>Imported %1 with %2</source>
        <translation>%1, %2 ile birlikte içe aktarıldı</translation>
    </message>
    <message>
        <source>Imported %1 without a .kbm (keys in order)</source>
        <translation>%1 .kbm olmadan içe aktarıldı (tuşlar sırayla)</translation>
    </message>
    <message>
        <source>take one .scl file, and with it at most one .kbm file</source>
        <translation>bir .scl dosyası ve onunla birlikte en çok bir .kbm dosyası alın</translation>
    </message>
    <message>
        <source>the tuning does not hold twelve usable offsets</source>
        <translation>akort kullanılabilir on iki sapma içermiyor</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Exported %1 and %2</source>
        <translation>%1 ve %2 dışa aktarıldı</translation>
    </message>
    <message>
        <source>Reset Scale</source>
        <translation>Diziyi Sıfırla</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Transpoze</translation>
    </message>
    <message>
        <source>My Maqam</source>
        <translation>Makamım</translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation>%1 dışa aktarıldı</translation>
    </message>
    <message>
        <source>Change Root</source>
        <translation>Durağı Değiştir</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>%1 düzenleme</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Imported %1; %2</source>
        <translation>%1 içe aktarıldı; %2</translation>
    </message>
    <message>
        <source>Imported %1 with %2; %3</source>
        <translation>%1, %2 ile birlikte içe aktarıldı; %3</translation>
    </message>
</context>
<context>
    <name>velqora::ControlsCard</name>
    <message>
        <source>STUDIO CONTROLS</source>
        <translation>STÜDYO KONTROLLERİ</translation>
    </message>
</context>
<context>
    <name>velqora::ControlsMemoryBlock</name>
    <message>
        <source>USER MEMORY SLOTS</source>
        <translation>KULLANICI BELLEK YUVALARI</translation>
    </message>
    <message>
        <source>Unsaved changes in selected memory</source>
        <translation>Seçili bellekte kaydedilmemiş değişiklikler</translation>
    </message>
    <message>
        <source>Save to Slot</source>
        <translation>Yuvaya Kaydet</translation>
    </message>
    <message>
        <source>Rename Slot</source>
        <translation>Yuvayı Yeniden Adlandır</translation>
    </message>
    <message>
        <source>Delete Slot</source>
        <translation>Yuvayı Sil</translation>
    </message>
    <message numerus="yes">
        <source>%n CUSTOM TUNINGS</source>
        <translation>
            <numerusform>%n ÖZEL AKORT</numerusform>
        </translation>
    </message>
    <message>
        <source>Memory %1</source>
        <translation>Bellek %1</translation>
    </message>
</context>
<context>
    <name>velqora::ControlsMtsOptions</name>
    <message>
        <source>2-byte</source>
        <translation>2 bayt</translation>
    </message>
    <message>
        <source>1-byte</source>
        <translation>1 bayt</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Bulk</source>
        <translation>Toplu</translation>
    </message>
    <message>
        <source>Real-time scale/octave tuning, 2-byte form</source>
        <translation>Gerçek zamanlı dizi/oktav akordu, 2 baytlık biçim</translation>
    </message>
    <message>
        <source>Real-time single-note tuning change</source>
        <translation>Gerçek zamanlı tek nota akort değişikliği</translation>
    </message>
    <message>
        <source>Non-real-time bulk tuning dump</source>
        <translation>Gerçek zamanlı olmayan toplu akort dökümü</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Biçim</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Aygıt</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>The pitch of A4 the absolute pitches are reckoned from</source>
        <translation>Mutlak perdelerin hesaplandığı A4 perdesi</translation>
    </message>
    <message>
        <source>live edits as single-note changes</source>
        <translation>canlı düzenlemeler tek nota değişikliği olarak</translation>
    </message>
    <message>
        <source>Real-time scale/octave tuning, 1-byte form (−64…+63 cents)</source>
        <translation>Gerçek zamanlı dizi/oktav akordu, 1 baytlık biçim (−64…+63 sent)</translation>
    </message>
    <message>
        <source>The device ID the messages are for: All (7F) or 0…126</source>
        <translation>İletilerin yöneldiği aygıt kimliği: Tümü (7F) ya da 0…126</translation>
    </message>
    <message>
        <source>The tuning program the messages write, 0…127</source>
        <translation>İletilerin yazdığı akort programı, 0…127</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>After each send, choose the tuning program written on this channel (RPN 3), for synthesizers that play a program only once it is chosen</source>
        <translation>Her gönderimden sonra yazılan akort programını bu kanalda seç (RPN 3); programı yalnızca seçildiğinde çalan sentezleyiciler için</translation>
    </message>
    <message>
        <source>Select the tuning program on channel</source>
        <translation>Akort programını şu kanalda seç</translation>
    </message>
</context>
<context>
    <name>velqora::ControlsSourceRow</name>
    <message>
        <source>Instrument</source>
        <translation>Enstrüman</translation>
    </message>
    <message>
        <source>Preset actions</source>
        <translation>Hazır ayar işlemleri</translation>
    </message>
    <message>
        <source>Rename Preset…</source>
        <translation>Hazır Ayarı Yeniden Adlandır…</translation>
    </message>
    <message>
        <source>Delete Preset…</source>
        <translation>Hazır Ayarı Sil…</translation>
    </message>
    <message>
        <source>Rename Preset</source>
        <translation>Hazır Ayarı Yeniden Adlandır</translation>
    </message>
    <message>
        <source>Save Name</source>
        <translation>Adı Kaydet</translation>
    </message>
    <message>
        <source>Delete the preset %1?</source>
        <translation>%1 hazır ayarı silinsin mi?</translation>
    </message>
    <message>
        <source>It leaves the Preset list and the saved library. The current tuning does not change.</source>
        <translation>Hazır ayar listesinden ve kayıtlı kütüphaneden çıkar. Geçerli akort değişmez.</translation>
    </message>
    <message>
        <source>Delete Preset</source>
        <translation>Hazır Ayarı Sil</translation>
    </message>
    <message>
        <source>Rename or delete this preset</source>
        <translation>Bu hazır ayarı yeniden adlandır ya da sil</translation>
    </message>
    <message>
        <source>Built-in presets cannot be renamed or deleted</source>
        <translation>Yerleşik hazır ayarlar yeniden adlandırılamaz ve silinemez</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Hazır Ayar</translation>
    </message>
    <message>
        <source>Root</source>
        <translation>Durak</translation>
    </message>
    <message>
        <source>User Scale</source>
        <translation>Kullanıcı Dizisi</translation>
    </message>
    <message>
        <source>Selected User Scale %1</source>
        <translation>Seçili Kullanıcı Dizisi %1</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Yükle</translation>
    </message>
</context>
<context>
    <name>velqora::ControlsStatusRow</name>
    <message>
        <source>Unsaved tuning changes</source>
        <translation>Kaydedilmemiş akort değişiklikleri</translation>
    </message>
    <message>
        <source>Preset loaded</source>
        <translation>Hazır ayar yüklendi</translation>
    </message>
    <message>
        <source>No MIDI destinations — connect the instrument, then Refresh</source>
        <translation>MIDI hedefi yok — enstrümanı bağlayın, sonra Yenile</translation>
    </message>
    <message>
        <source>MIDI OUT</source>
        <translation>MIDI ÇIKIŞ</translation>
    </message>
    <message>
        <source>No MIDI destinations</source>
        <translation>MIDI hedefi yok</translation>
    </message>
    <message>
        <source>MIDI destinations available</source>
        <translation>MIDI hedefleri var</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>The Global MIDI Channel set on the instrument</source>
        <translation>Enstrümanda ayarlı Genel MIDI Kanalı</translation>
    </message>
    <message>
        <source>Only the KORG instruments have a Global MIDI Channel; this message reaches every channel</source>
        <translation>Yalnızca KORG enstrümanlarının Genel MIDI Kanalı vardır; bu ileti her kanala ulaşır</translation>
    </message>
</context>
<context>
    <name>velqora::DeleteMemoryConfirmation</name>
    <message>
        <source>Delete selected memory?</source>
        <translation>Seçili bellek silinsin mi?</translation>
    </message>
    <message>
        <source>The saved name and tuning will be removed from this slot. The current keyboard tuning will not change.</source>
        <translation>Kayıtlı ad ve akort bu yuvadan kaldırılacak. Klavyenin geçerli akordu değişmeyecek.</translation>
    </message>
    <message>
        <source>Delete Saved Memory</source>
        <translation>Kayıtlı Belleği Sil</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Vazgeç</translation>
    </message>
</context>
<context>
    <name>velqora::DonateSheet</name>
    <message>
        <source>Support VELQORA</source>
        <translation>VELQORA&apos;yı Destekle</translation>
    </message>
    <message>
        <source>VELQORA is 100% free. Donations are entirely optional.</source>
        <translation>VELQORA yüzde 100 ücretsizdir. Bağışlar tamamen isteğe bağlıdır.</translation>
    </message>
    <message>
        <source>Donations are not set up in this build.</source>
        <translation>Bu derlemede bağış ayarlanmamış.</translation>
    </message>
    <message>
        <source>Donate via PayPal</source>
        <translation>PayPal ile bağış yap</translation>
    </message>
    <message>
        <source>IRIS Payments</source>
        <translation>IRIS Ödemeleri</translation>
    </message>
    <message>
        <source>Copy IRIS mobile number</source>
        <translation>IRIS cep numarasını kopyala</translation>
    </message>
    <message>
        <source>In your banking app, choose IRIS transfer and enter the mobile number above.</source>
        <translation>Bankacılık uygulamanızda IRIS transferini seçin ve yukarıdaki cep numarasını girin.</translation>
    </message>
    <message>
        <source>Thank you for supporting independent music software!</source>
        <translation>Bağımsız müzik yazılımını desteklediğiniz için teşekkürler!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>velqora::EditorTexts</name>
    <message>
        <source>Live MIDI is OFF</source>
        <translation>Canlı MIDI KAPALI</translation>
    </message>
    <message>
        <source>Live MIDI supported for Kronos 2, Kronos 3, Nautilus and MTS</source>
        <translation>Canlı MIDI; Kronos 2, Kronos 3, Nautilus ve MTS için desteklenir</translation>
    </message>
    <message>
        <source>Select Kronos 2, Kronos 3, Nautilus or MTS for MIDI sending</source>
        <translation>MIDI göndermek için Kronos 2, Kronos 3, Nautilus ya da MTS seçin</translation>
    </message>
    <message>
        <source>Save failed: %1</source>
        <translation>Kaydetme başarısız: %1</translation>
    </message>
    <message>
        <source>Import failed: %1</source>
        <translation>İçe aktarma başarısız: %1</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation>Dışa aktarma başarısız: %1</translation>
    </message>
    <message>
        <source>no folder for application data</source>
        <translation>uygulama verileri için klasör yok</translation>
    </message>
    <message>
        <source>Choose a slot, then save your tuning.</source>
        <translation>Bir yuva seçin, sonra akordunuzu kaydedin.</translation>
    </message>
</context>
<context>
    <name>velqora::HeaderMidiPill</name>
    <message>
        <source>MIDI SEND FAILED</source>
        <translation>MIDI GÖNDERİMİ BAŞARISIZ</translation>
    </message>
    <message>
        <source>MIDI READY</source>
        <translation>MIDI HAZIR</translation>
    </message>
    <message>
        <source>SELECT MIDI OUT</source>
        <translation>MIDI ÇIKIŞI SEÇİN</translation>
    </message>
</context>
<context>
    <name>velqora::HeaderView</name>
    <message>
        <source>About VELQORA</source>
        <translation>VELQORA Hakkında</translation>
    </message>
    <message>
        <source>MODERN STUDIO PRO   /   LIVE MICROTONAL TUNING</source>
        <translation>MODERN STÜDYO PRO   /   CANLI MİKROTONAL AKORT</translation>
    </message>
</context>
<context>
    <name>velqora::KeyboardCard</name>
    <message>
        <source>STUDIO KEYBED</source>
        <translation>STÜDYO KLAVYESİ</translation>
    </message>
    <message>
        <source>12-NOTE MICROTONAL CONTROLLER  •  REAL-TIME MIDI</source>
        <translation>12 SESLİ MİKROTONAL KONTROL  •  ANLIK MIDI</translation>
    </message>
    <message>
        <source>LIVE MIDI</source>
        <translation>CANLI MIDI</translation>
    </message>
    <message>
        <source>Live piano keyboard</source>
        <translation>Canlı piyano klavyesi</translation>
    </message>
    <message>
        <source>CLICK TO SEND</source>
        <translation>GÖNDERMEK İÇİN TIKLA</translation>
    </message>
    <message>
        <source>HOLD TO TUNE</source>
        <translation>AKORT İÇİN BASILI TUT</translation>
    </message>
    <message>
        <source>REAL-TIME SYSEx</source>
        <translation>GERÇEK ZAMANLI SYSEx</translation>
    </message>
</context>
<context>
    <name>velqora::Language</name>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
</context>
<context>
    <name>velqora::LanguagePickers</name>
    <message>
        <source>Automatic</source>
        <comment>note names that follow the language</comment>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>C D E</source>
        <comment>note names by letter</comment>
        <translation>C D E</translation>
    </message>
    <message>
        <source>Do Re Mi</source>
        <comment>note names by solfege syllable</comment>
        <translation>Do Re Mi</translation>
    </message>
    <message>
        <source>The language of the window; System follows the desktop&apos;s</source>
        <translation>Pencerenin dili; Sistem, masaüstünün dilini izler</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>How notes are named: by letter or by solfège syllable; Automatic follows the language. Files and MIDI are the same either way.</source>
        <translation>Notaların adlandırılışı: harfle ya da solfej hecesiyle; Otomatik dili izler. Dosyalar ve MIDI her iki durumda da aynıdır.</translation>
    </message>
    <message>
        <source>Note names</source>
        <translation>Nota adları</translation>
    </message>
</context>
<context>
    <name>velqora::LearnMidiMenu</name>
    <message>
        <source>Learn MIDI</source>
        <translation>MIDI Öğren</translation>
    </message>
    <message>
        <source>Forget MIDI</source>
        <translation>MIDI&apos;yi Unut</translation>
    </message>
    <message>
        <source>%1: move a pedal, pad or key…</source>
        <translation>%1: bir pedal, ped ya da tuş oynatın…</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: not bound</source>
        <translation>%1: bağlı değil</translation>
    </message>
</context>
<context>
    <name>velqora::LivePianoKeyboard</name>
    <message>
        <source>Tune cents</source>
        <translation>Senti ayarla</translation>
    </message>
    <message>
        <source>Piano keyboard</source>
        <translation>Piyano klavyesi</translation>
    </message>
    <message>
        <source>%1, %2 cents</source>
        <translation>%1, %2 sent</translation>
    </message>
    <message>
        <source>Click: send %1 • Hold: tune cents</source>
        <translation>Tıkla: %1 gönder • Basılı tut: senti ayarla</translation>
    </message>
    <message>
        <source>Keys A W S E D F T G Y H U J K: play %1 … %1′ while held (Sound on; nothing is sent)</source>
        <translation>A W S E D F T G Y H U J K tuşları: basılı tutuldukça %1 … %1′ çalar (Ses açıkken; hiçbir şey gönderilmez)</translation>
    </message>
    <message>
        <source>← → Home End: move the marker • Space: click it • Shift+Space: hold it</source>
        <translation>← → Home End: işaretçiyi taşı • Space: tıkla • Shift+Space: basılı tut</translation>
    </message>
</context>
<context>
    <name>velqora::MIDIManager</name>
    <message>
        <source>Scale %1</source>
        <translation>Dizi %1</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Hazır</translation>
    </message>
    <message>
        <source>MIDI refresh failed (%1)</source>
        <translation>MIDI yenileme başarısız (%1)</translation>
    </message>
    <message>
        <source>no MIDI service could be reached</source>
        <translation>hiçbir MIDI hizmetine ulaşılamadı</translation>
    </message>
    <message>
        <source>the destination is unknown</source>
        <translation>hedef bilinmiyor</translation>
    </message>
    <message>
        <source>the destination is gone</source>
        <translation>hedef kayboldu</translation>
    </message>
    <message>
        <source>the destination could not be connected</source>
        <translation>hedefe bağlanılamadı</translation>
    </message>
    <message>
        <source>the MIDI service refused the message</source>
        <translation>MIDI hizmeti iletiyi reddetti</translation>
    </message>
    <message>
        <source>the MIDI server stopped</source>
        <translation>MIDI sunucusu durdu</translation>
    </message>
    <message>
        <source>the MIDI server did not answer in time</source>
        <translation>MIDI sunucusu zamanında yanıt vermedi</translation>
    </message>
    <message>
        <source>MIDI send failed (%1)</source>
        <translation>MIDI gönderimi başarısız (%1)</translation>
    </message>
    <message>
        <source>MIDI send failed: %1 (%2)</source>
        <translation>MIDI gönderimi başarısız: %1 (%2)</translation>
    </message>
    <message>
        <source>Unsupported instrument</source>
        <translation>Desteklenmeyen enstrüman</translation>
    </message>
    <message>
        <source>Invalid scale</source>
        <translation>Geçersiz dizi</translation>
    </message>
    <message>
        <source>Select a MIDI destination first.</source>
        <translation>Önce bir MIDI hedefi seçin.</translation>
    </message>
    <message>
        <source>%1 %2 sent • %3</source>
        <translation>%1 %2 gönderildi • %3</translation>
    </message>
    <message numerus="yes">
        <source>%n notes sent • MTS</source>
        <translation>
            <numerusform>%n nota gönderildi • MTS</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notes sent • %1</source>
        <translation>
            <numerusform>%n nota gönderildi • %1</numerusform>
        </translation>
    </message>
    <message>
        <source>All notes off sent • 16 channels</source>
        <translation>Tüm notaları kapat gönderildi • 16 kanal</translation>
    </message>
</context>
<context>
    <name>velqora::MainWindowView</name>
    <message>
        <source>The session could not be saved (%1); close the window again to quit without it</source>
        <translation>Oturum kaydedilemedi (%1); onsuz çıkmak için pencereyi yeniden kapatın</translation>
    </message>
</context>
<context>
    <name>velqora::MaqamNames</name>
    <message>
        <source>Rast</source>
        <translation>Rast</translation>
    </message>
    <message>
        <source>Bayati</source>
        <translation>Bayâtî</translation>
    </message>
    <message>
        <source>Sikah</source>
        <translation>Sîkâh</translation>
    </message>
    <message>
        <source>Hijaz</source>
        <translation>Hicaz</translation>
    </message>
    <message>
        <source>Saba</source>
        <translation>Sabâ</translation>
    </message>
    <message>
        <source>Nahawand</source>
        <translation>Nihâvend</translation>
    </message>
    <message>
        <source>Ajam</source>
        <translation>Acem</translation>
    </message>
    <message>
        <source>Kurd</source>
        <translation>Kürdî</translation>
    </message>
    <message>
        <source>Nakriz</source>
        <translation>Nikrîz</translation>
    </message>
    <message>
        <source>Huzam</source>
        <translation>Hüzzam</translation>
    </message>
    <message>
        <source>Jiharkah</source>
        <translation>Cihârgâh</translation>
    </message>
    <message>
        <source>Suznak</source>
        <translation>Sûzinâk</translation>
    </message>
    <message>
        <source>Uşşak</source>
        <translation>Uşşak</translation>
    </message>
    <message>
        <source>Hicaz</source>
        <translation>Hicaz</translation>
    </message>
    <message>
        <source>Hüzzam</source>
        <translation>Hüzzam</translation>
    </message>
    <message>
        <source>Segâh</source>
        <translation>Segâh</translation>
    </message>
    <message>
        <source>Nihavend</source>
        <translation>Nihavend</translation>
    </message>
    <message>
        <source>Kürdî</source>
        <translation>Kürdî</translation>
    </message>
    <message>
        <source>Shur</source>
        <translation>Şur</translation>
    </message>
    <message>
        <source>Homayun</source>
        <translation>Hümâyun</translation>
    </message>
    <message>
        <source>Chahargah</source>
        <translation>Çargâh</translation>
    </message>
    <message>
        <source>Mahur</source>
        <translation>Mâhur</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arap</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Türk</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>İran</translation>
    </message>
    <message>
        <source>quarter tones</source>
        <translation>çeyrek sesler</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <comment>maqam (tradition, how it is tuned)</comment>
        <translation>%1 (%2, %3)</translation>
    </message>
</context>
<context>
    <name>velqora::MemoryCell</name>
    <message>
        <source>Empty</source>
        <translation>Boş</translation>
    </message>
    <message>
        <source>Memory %1, %2</source>
        <translation>Bellek %1, %2</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Seçili</translation>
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
        <translation>Nota %1%2</translation>
    </message>
    <message>
        <source>Program %1</source>
        <translation>Program %1</translation>
    </message>
    <message>
        <source>%1 · Ch %2</source>
        <translation>%1 · Kanal %2</translation>
    </message>
</context>
<context>
    <name>velqora::NoteEditor</name>
    <message>
        <source>TUNE</source>
        <translation>AKORT</translation>
    </message>
    <message>
        <source>TUNE %1</source>
        <translation>%1 AKORDU</translation>
    </message>
    <message>
        <source>%1 cents</source>
        <translation>%1 sent</translation>
    </message>
    <message>
        <source>−%1 cents</source>
        <translation>−%1 sent</translation>
    </message>
    <message>
        <source>Changes are applied live</source>
        <translation>Değişiklikler anında uygulanır</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>velqora::NoteNames</name>
    <message>
        <source>Do</source>
        <comment>solfege syllable of C</comment>
        <translation>Do</translation>
    </message>
    <message>
        <source>Re</source>
        <comment>solfege syllable of D</comment>
        <translation>Re</translation>
    </message>
    <message>
        <source>Mi</source>
        <comment>solfege syllable of E</comment>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Fa</source>
        <comment>solfege syllable of F</comment>
        <translation>Fa</translation>
    </message>
    <message>
        <source>Sol</source>
        <comment>solfege syllable of G</comment>
        <translation>Sol</translation>
    </message>
    <message>
        <source>La</source>
        <comment>solfege syllable of A</comment>
        <translation>La</translation>
    </message>
    <message>
        <source>Si</source>
        <comment>solfege syllable of B</comment>
        <translation>Si</translation>
    </message>
</context>
<context>
    <name>velqora::PanelKit</name>
    <message>
        <source>Cancel</source>
        <translation>Vazgeç</translation>
    </message>
</context>
<context>
    <name>velqora::PresetNames</name>
    <message>
        <source>Equal Temperament</source>
        <translation>Eşit Tamperaman</translation>
    </message>
</context>
<context>
    <name>velqora::QuestionSheet</name>
    <message>
        <source>Cancel</source>
        <translation>Vazgeç</translation>
    </message>
</context>
<context>
    <name>velqora::RenameMemorySheet</name>
    <message>
        <source>Rename Memory %1</source>
        <translation>Bellek %1&apos;i Yeniden Adlandır</translation>
    </message>
    <message>
        <source>Memory name</source>
        <translation>Bellek adı</translation>
    </message>
    <message>
        <source>Save Name</source>
        <translation>Adı Kaydet</translation>
    </message>
</context>
<context>
    <name>velqora::ResetScaleButton</name>
    <message>
        <source>RESET SCALE</source>
        <translation>DİZİYİ SIFIRLA</translation>
    </message>
    <message>
        <source>Reset all 12 notes to 0 cents; send to Kronos 2, Kronos 3, Nautilus or MTS when Live MIDI is enabled</source>
        <translation>12 notanın tümünü 0 sente döndür; Canlı MIDI açıkken Kronos 2, Kronos 3, Nautilus ya da MTS&apos;ye gönder</translation>
    </message>
    <message>
        <source>Reset Scale to 12-tone equal temperament</source>
        <translation>Diziyi 12 sesli eşit tamperamana sıfırla</translation>
    </message>
</context>
<context>
    <name>velqora::SaveSheet</name>
    <message>
        <source>Save Custom Preset</source>
        <translation>Özel Hazır Ayarı Kaydet</translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>Hazır ayar adı</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
</context>
<context>
    <name>velqora::ScalaDropTarget</name>
    <message>
        <source>Drop to import the Scala scale</source>
        <translation>Scala dizisini içe aktarmak için bırakın</translation>
    </message>
    <message>
        <source>only Scala files (.scl, .ascl, .kbm) can be dropped</source>
        <translation>yalnızca Scala dosyaları (.scl, .ascl, .kbm) bırakılabilir</translation>
    </message>
    <message>
        <source>only files on this computer can be dropped, not links</source>
        <translation>yalnızca bu bilgisayardaki dosyalar bırakılabilir, bağlantılar değil</translation>
    </message>
    <message>
        <source>only Scala files (.scl, .ascl, .kbm) can be dropped, not %1</source>
        <translation>yalnızca Scala dosyaları (.scl, .ascl, .kbm) bırakılabilir, %1 değil</translation>
    </message>
</context>
<context>
    <name>velqora::ScalaFileDialogs</name>
    <message>
        <source>Import a Scala Scale</source>
        <translation>Scala Dizisi İçe Aktar</translation>
    </message>
    <message>
        <source>Scala scale and keyboard mapping (*.scl *.ascl *.kbm)</source>
        <translation>Scala dizisi ve klavye eşlemesi (*.scl *.ascl *.kbm)</translation>
    </message>
    <message>
        <source>Scala scale (*.scl *.ascl)</source>
        <translation>Scala dizisi (*.scl *.ascl)</translation>
    </message>
    <message>
        <source>Scala keyboard mapping (*.kbm)</source>
        <translation>Scala klavye eşlemesi (*.kbm)</translation>
    </message>
    <message>
        <source>Export as a Scala Scale</source>
        <translation>Scala Dizisi Olarak Dışa Aktar</translation>
    </message>
    <message>
        <source>Scala scale (*.scl)</source>
        <translation>Scala dizisi (*.scl)</translation>
    </message>
    <message>
        <source>AnaMark tuning (*.tun)</source>
        <translation>AnaMark akordu (*.tun)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Dışa Aktar</translation>
    </message>
    <message>
        <source>Replace %1?</source>
        <translation>%1 değiştirilsin mi?</translation>
    </message>
    <message>
        <source>A file of that name is already in the folder.</source>
        <translation>Klasörde bu adda bir dosya zaten var.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Değiştir</translation>
    </message>
    <message>
        <source> and </source>
        <translation> ve </translation>
    </message>
    <message>
        <source>The export writes %1 and %2 side by side.</source>
        <translation>Dışa aktarma %1 ve %2 dosyalarını yan yana yazar.</translation>
    </message>
</context>
<context>
    <name>velqora::SoundControls</name>
    <message>
        <source>Sound on: every key plays at its tuned pitch through %1. Sending is unaffected.</source>
        <translation>Ses açık: her tuş akortlu perdesinde %1 üzerinden çalar. Gönderim etkilenmez.</translation>
    </message>
    <message>
        <source>Sound: starting the audio output…</source>
        <translation>Ses: ses çıkışı başlatılıyor…</translation>
    </message>
    <message>
        <source>Sound off: turn on to hear every key at its tuned pitch here (sending is unaffected).</source>
        <translation>Ses kapalı: her tuşu akortlu perdesinde burada duymak için açın (gönderim etkilenmez).</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>Play Scale</source>
        <translation>Diziyi Çal</translation>
    </message>
    <message>
        <source>Plays the twelve notes upwards from the root and the root an octave above, 0.3 s each</source>
        <translation>On iki notayı duraktan yukarı doğru ve bir oktav yukarıdaki durağı çalar, her biri 0,3 sn</translation>
    </message>
    <message>
        <source>Sound stopped: the JACK server went away</source>
        <translation>Ses durdu: JACK sunucusu gitti</translation>
    </message>
    <message>
        <source>Sound program</source>
        <translation>Ses programı</translation>
    </message>
    <message>
        <source>Plays the maqam&apos;s degrees from its tonic up to the octave and back down, 0.3 s each</source>
        <translation>Makamın derecelerini durağından oktava kadar çıkıp geri inerek çalar, her biri 0,3 sn</translation>
    </message>
</context>
<context>
    <name>velqora::SoundFontFile</name>
    <message>
        <source>no file was given</source>
        <translation>dosya verilmedi</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>dosya yok</translation>
    </message>
    <message>
        <source>the file may not be read (permission denied)</source>
        <translation>dosyanın okunmasına izin yok (izin reddedildi)</translation>
    </message>
    <message>
        <source>the file cannot be opened (%1)</source>
        <translation>dosya açılamıyor (%1)</translation>
    </message>
    <message>
        <source>the file cannot be examined (%1)</source>
        <translation>dosya incelenemiyor (%1)</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>bu bir klasör, dosya değil</translation>
    </message>
    <message>
        <source>it is not a regular file (a pipe, a socket or a device)</source>
        <translation>sıradan bir dosya değil (boru, soket ya da aygıt)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>dosya boş</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>dosya okunamıyor (%1)</translation>
    </message>
    <message>
        <source>it is not a SoundFont file (.sf2 or .sf3)</source>
        <translation>bir SoundFont dosyası (.sf2 ya da .sf3) değil</translation>
    </message>
    <message>
        <source>the file is cut short (it holds fewer bytes than its header says)</source>
        <translation>dosya kesik (başlığının söylediğinden az bayt içeriyor)</translation>
    </message>
    <message>
        <source>the file is damaged (its first part is not a SoundFont&apos;s)</source>
        <translation>dosya hasarlı (ilk bölümü bir SoundFont&apos;unki değil)</translation>
    </message>
    <message>
        <source>the synthesizer could not be made</source>
        <translation>sentezleyici oluşturulamadı</translation>
    </message>
    <message>
        <source>FluidSynth cannot read the instruments in it</source>
        <translation>FluidSynth içindeki enstrümanları okuyamıyor</translation>
    </message>
</context>
<context>
    <name>velqora::SoundFontPicker</name>
    <message>
        <source>none installed</source>
        <translation>hiçbiri kurulu değil</translation>
    </message>
    <message>
        <source>Default (%1)</source>
        <translation>Varsayılan (%1)</translation>
    </message>
    <message>
        <source>Other…</source>
        <translation>Diğer…</translation>
    </message>
    <message>
        <source>Soundfont</source>
        <translation>Ses yazı tipi</translation>
    </message>
    <message>
        <source>Choose a Soundfont</source>
        <translation>Bir Ses Yazı Tipi Seçin</translation>
    </message>
    <message>
        <source>SoundFont files (*.sf2 *.sf3);;All files (*)</source>
        <translation>SoundFont dosyaları (*.sf2 *.sf3);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Loading sound…</source>
        <translation>Ses yükleniyor…</translation>
    </message>
</context>
<context>
    <name>velqora::SoundPrograms</name>
    <message>
        <source>Oboe</source>
        <translation>Obua</translation>
    </message>
    <message>
        <source>Sitar</source>
        <translation>Sitar</translation>
    </message>
    <message>
        <source>Koto</source>
        <translation>Koto</translation>
    </message>
    <message>
        <source>Shakuhachi</source>
        <translation>Şakuhaçi</translation>
    </message>
    <message>
        <source>Pan Flute</source>
        <translation>Pan Flüt</translation>
    </message>
    <message>
        <source>Strings</source>
        <translation>Yaylılar</translation>
    </message>
    <message>
        <source>Harpsichord</source>
        <translation>Klavsen</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Piyano</translation>
    </message>
</context>
<context>
    <name>velqora::SoundService</name>
    <message>
        <source>No audio output: no JACK server runs, neither PipeWire nor PulseAudio answers, and ALSA finds no sound card.</source>
        <translation>Ses çıkışı yok: çalışan bir JACK sunucusu yok, ne PipeWire ne PulseAudio yanıt veriyor ve ALSA bir ses kartı bulamıyor.</translation>
    </message>
    <message>
        <source>No audio output could be opened.</source>
        <translation>Hiçbir ses çıkışı açılamadı.</translation>
    </message>
    <message>
        <source>No sound: no General MIDI soundfont is installed.</source>
        <translation>Ses yok: kurulu bir General MIDI ses yazı tipi yok.</translation>
    </message>
    <message>
        <source>The soundfont “%1” was not loaded: %2.</source>
        <translation>“%1” ses yazı tipi yüklenmedi: %2.</translation>
    </message>
</context>
<context>
    <name>velqora::StageButtons</name>
    <message>
        <source>USER SCALES</source>
        <translation>KULLANICI DİZİLERİ</translation>
    </message>
    <message>
        <source>The instrument&apos;s 16 user scales: what was written there, and writing them all</source>
        <translation>Enstrümanın 16 kullanıcı dizisi: oraya ne yazıldığı ve hepsinin yazılması</translation>
    </message>
    <message>
        <source>COMPARE</source>
        <translation>KARŞILAŞTIR</translation>
    </message>
    <message>
        <source>Switch between the edited tuning and the one the edit started from</source>
        <translation>Düzenlenen akort ile düzenlemenin başladığı akort arasında geçiş yap</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Karşılaştır</translation>
    </message>
    <message>
        <source>ALL NOTES OFF</source>
        <translation>TÜM NOTALARI KAPAT</translation>
    </message>
    <message>
        <source>Send All Notes Off and All Sound Off on all 16 channels, and silence the sound</source>
        <translation>16 kanalın tümüne Tüm Notaları Kapat ve Tüm Sesleri Kapat gönder, sesi sustur</translation>
    </message>
</context>
<context>
    <name>velqora::SupportButton</name>
    <message>
        <source>SUPPORT / DONATE</source>
        <translation>DESTEK / BAĞIŞ</translation>
    </message>
    <message>
        <source>Optional support — VELQORA is always free</source>
        <translation>İsteğe bağlı destek — VELQORA her zaman ücretsizdir</translation>
    </message>
</context>
<context>
    <name>velqora::TuningPanel</name>
    <message>
        <source>%1 cents</source>
        <translation>%1 sent</translation>
    </message>
    <message>
        <source>Microtonal Tuning</source>
        <translation>Mikrotonal Akort</translation>
    </message>
    <message>
        <source>ADVANCED • 12-NOTE CENTS EDITOR</source>
        <translation>GELİŞMİŞ • 12 NOTALIK SENT DÜZENLEYİCİ</translation>
    </message>
    <message>
        <source>−99 … +99 cents</source>
        <translation>−99 … +99 sent</translation>
    </message>
</context>
<context>
    <name>velqora::TypedCents</name>
    <message>
        <source>Click to type the cents</source>
        <translation>Senti yazmak için tıklayın</translation>
    </message>
    <message>
        <source>Type a whole number from −99 to +99</source>
        <translation>−99 ile +99 arasında bir tam sayı yazın</translation>
    </message>
</context>
<context>
    <name>velqora::UserScalesSheet</name>
    <message>
        <source>%1 • %2 • to be written</source>
        <translation>%1 • %2 • yazılacak</translation>
    </message>
    <message>
        <source>Not written from here</source>
        <translation>Buradan yazılmadı</translation>
    </message>
    <message>
        <source>Current Tuning</source>
        <translation>Geçerli Akort</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Hazır Ayar</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Bellek</translation>
    </message>
    <message>
        <source>Memory %1: %2</source>
        <translation>Bellek %1: %2</translation>
    </message>
    <message>
        <source>Memory %1: Empty</source>
        <translation>Bellek %1: Boş</translation>
    </message>
    <message>
        <source>Leave Empty</source>
        <translation>Boş Bırak</translation>
    </message>
    <message>
        <source>User Scales on %1</source>
        <translation>%1 Üzerindeki Kullanıcı Dizileri</translation>
    </message>
    <message>
        <source>Global MIDI Channel %1</source>
        <translation>Genel MIDI Kanalı %1</translation>
    </message>
    <message>
        <source>Scale %1</source>
        <translation>Dizi %1</translation>
    </message>
    <message>
        <source>Put Here</source>
        <translation>Buraya Koy</translation>
    </message>
    <message>
        <source>Put Here, Scale %1</source>
        <translation>Buraya Koy, Dizi %1</translation>
    </message>
    <message>
        <source>Open Bank…</source>
        <translation>Bank Aç…</translation>
    </message>
    <message>
        <source>Save Bank…</source>
        <translation>Bankı Kaydet…</translation>
    </message>
    <message>
        <source>Write All 16</source>
        <translation>16&apos;sını da Yaz</translation>
    </message>
    <message>
        <source>Write every filled slot into the instrument, one message at a time</source>
        <translation>Her dolu yuvayı enstrümana, her seferinde bir ileti olarak yaz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Vazgeç</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Save Bank</source>
        <translation>Bankı Kaydet</translation>
    </message>
    <message>
        <source>Bank (*.json)</source>
        <translation>Bank (*.json)</translation>
    </message>
    <message>
        <source>Save failed: %1</source>
        <translation>Kaydetme başarısız: %1</translation>
    </message>
    <message>
        <source>Saved the bank as %1</source>
        <translation>Bank %1 olarak kaydedildi</translation>
    </message>
    <message>
        <source>Open Bank</source>
        <translation>Bank Aç</translation>
    </message>
    <message>
        <source>Open failed, nothing changed: %1</source>
        <translation>Açma başarısız, hiçbir şey değişmedi: %1</translation>
    </message>
    <message>
        <source>Opened %1: write it with “Write All 16”</source>
        <translation>%1 açıldı: “16&apos;sını da Yaz” ile yazın</translation>
    </message>
    <message>
        <source>Maqam Library</source>
        <translation>Makam Kütüphanesi</translation>
    </message>
</context>
<context>
    <name>velqora::VelqoraApp</name>
    <message>
        <source>the window open on this data folder did not answer</source>
        <translation>bu veri klasöründe açık olan pencere yanıt vermedi</translation>
    </message>
    <message>
        <source>another VELQORA holds this data folder but cannot be reached</source>
        <translation>başka bir VELQORA bu veri klasörünü tutuyor ama ona ulaşılamıyor</translation>
    </message>
    <message>
        <source>the window is closing</source>
        <translation>pencere kapanıyor</translation>
    </message>
</context>
</TS>
