<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AboutSheet</name>
    <message>
        <source>Show the splash at start</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velqora::AboutSheet</name>
    <message>
        <source>About VELQORA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Professional microtonal tuning editor for KORG KRONOS, KRONOS 2, KRONOS 3 and NAUTILUS, and for every instrument that takes MTS (MIDI Tuning Standard)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>by %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free for everyone • No license key required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Made for musicians, with love. Music should bring us together, not cost us more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support / Donate ❤️</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velqora::ActionsRow</name>
    <message>
        <source>Transpose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SEND FULL TUNING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send all 12 notes to the instrument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced MIDI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kronos 2, Kronos 3, Nautilus &amp; MTS • Other models pending verification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>undo or redo, then the step</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the tuning as a custom preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import a 12-note Scala scale (.scl), with its keyboard mapping (.kbm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the tuning as a Scala scale (.scl) and keyboard mapping (.kbm), or as an AnaMark tuning file (.tun) of all 128 notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Transpose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BY %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>• FREE EDITION</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velqora::CommandLine</name>
    <message>
        <source>Print the names of the MIDI destinations, one a line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the names of the presets --send takes, one a line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send a tuning without opening a window: SOURCE is a .scl or .ascl file or the name of a preset in the library.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With a .scl SOURCE: the keyboard mapping whose middle note is the tonic.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The MIDI destination to send to, as --list-destinations prints it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user scale to write, 0 to %1 (default 0).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The instrument&apos;s Global MIDI Channel, %1 to %2 (default %1); KORG instruments only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With the MIDI Tuning Standard: scale2 or scale1 (the real-time scale/octave tuning in its 2-byte or 1-byte form), note (single-note changes of all 128 keys) or bulk (the bulk tuning dump); default scale2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With the MIDI Tuning Standard: the device ID, all or 0 to 126 (default all).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --mts-format note or bulk: the tuning program written, 0 to 127 (default 0).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --mts-format note or bulk: the pitch of A4 in Hz, 400 to 480 (default 440).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The instrument the messages are made for: %1 (default %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edits a 12-note microtonal tuning and sends it to the instrument.
Without options it opens the window; FILE.scl [FILE.kbm] imports a scale into it once it shows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A scale to import into the window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no MIDI service could be reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the destination is no longer there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the messages did not reach the destination: our port was not connected to it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the MIDI server went away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the MIDI server does not answer (is it stopped or hung?)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the MIDI service refused the messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 is given more than once; one run takes one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: %1 [FILE.scl [FILE.kbm]]
       %1 --send SOURCE --to NAME [options]
       %1 --list-destinations | --list-presets</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the preset library %1 cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the preset library (presets.json) could not be read; looking for &quot;%1&quot; among the built-in presets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Scala scale (.scl) and no preset has that name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no preset named &quot;%1&quot; in the library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the preset &quot;%1&quot; does not hold twelve notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 goes with --instrument &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--mts-format takes scale2, scale1, note or bulk, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--device takes all or a number from 0 to %1, not &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--program takes a number from 0 to %1, not &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--a4 takes a frequency from %1 to %2 Hz, not &quot;%3&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--send needs --to NAME (see --list-destinations)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unsupported instrument &quot;%1&quot; (choose one of %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--slot takes a whole number, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>slot %1 is out of range (0 to %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--channel takes a number from %1 to %2, not &quot;%3&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--kbm goes with a .scl SOURCE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no MIDI server answers: neither the ALSA sequencer nor a JACK server could be reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no MIDI destination named &quot;%1&quot; (see --list-destinations)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>files to import open the window; they do not go with --send, --list-destinations or --list-presets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 and --%2 are separate requests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 goes with --send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Scala file; the window imports FILE.scl [FILE.kbm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at most two files: FILE.scl [FILE.kbm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>two scales given; the window imports one FILE.scl, with at most one FILE.kbm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>two keyboard mappings given; the window imports one FILE.scl with one FILE.kbm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a keyboard mapping (.kbm) maps a scale; name the scale too: FILE.scl FILE.kbm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open a window: no display; without one, send a tuning with --send SOURCE --to NAME (see --help)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velqora::ContentView</name>
    <message>
        <source>Load %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>presets.json and user-memories.json could not be read; both are kept and will be set aside as .damaged-… files at the next save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be read; it is kept and will be set aside as %1.damaged-… at the next save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 would be larger than %2 MiB, too large to be read back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not move the damaged %1 aside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the presets could not be encoded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the memory slots could not be encoded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved slot %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot %1 is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loaded %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Named %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted slot %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported %1 with %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported %1 without a .kbm (keys in order)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>take one .scl file, and with it at most one .kbm file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the tuning does not hold twelve usable offsets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exported %1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Maqam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Root</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velqora::ControlsCard</name>
    <message>
        <source>STUDIO CONTROLS</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velqora::ControlsMemoryBlock</name>
    <message>
        <source>USER MEMORY SLOTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8 CUSTOM TUNINGS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsaved changes in selected memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to Slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Slot</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velqora::ControlsMtsOptions</name>
    <message>
        <source>2-byte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1-byte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bulk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Real-time scale/octave tuning, 2-byte form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Real-time single-note tuning change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non-real-time bulk tuning dump</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pitch of A4 the absolute pitches are reckoned from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>live edits as single-note changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Real-time scale/octave tuning, 1-byte form (−64…+63 cents)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device ID the messages are for: All (7F) or 0…126</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tuning program the messages write, 0…127</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velqora::ControlsSourceRow</name>
    <message>
        <source>Instrument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Preset…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Preset…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the preset %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It leaves the Preset list and the saved library. The current tuning does not change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename or delete this preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Built-in presets cannot be renamed or deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Root</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected User Scale %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velqora::ControlsStatusRow</name>
    <message>
        <source>Unsaved tuning changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No MIDI destinations — connect the instrument, then Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIDI OUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No MIDI destinations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIDI destinations available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Global MIDI Channel set on the instrument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the KORG instruments have a Global MIDI Channel; this message reaches every channel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velqora::DeleteMemoryConfirmation</name>
    <message>
        <source>Delete selected memory?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The saved name and tuning will be removed from this slot. The current keyboard tuning will not change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Saved Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velqora::DonateSheet</name>
    <message>
        <source>Support VELQORA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VELQORA is 100% free. Donations are entirely optional.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Donations are not set up in this build.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not set up in this build</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Donate via PayPal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IRIS Payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy IRIS mobile number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In your banking app, choose IRIS transfer and enter the mobile number above.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thank you for supporting independent music software!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velqora::EditorTexts</name>
    <message>
        <source>Live MIDI is OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live MIDI supported for Kronos 2, Kronos 3, Nautilus and MTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Kronos 2, Kronos 3, Nautilus or MTS for MIDI sending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no folder for application data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a slot, then save your tuning.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velqora::HeaderMidiPill</name>
    <message>
        <source>MIDI SEND FAILED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIDI READY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SELECT MIDI OUT</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velqora::HeaderView</name>
    <message>
        <source>About VELQORA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MODERN STUDIO PRO   /   LIVE MICROTONAL TUNING</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velqora::KeyboardCard</name>
    <message>
        <source>STUDIO KEYBED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12-NOTE MICROTONAL CONTROLLER  •  REAL-TIME MIDI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LIVE MIDI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live piano keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CLICK TO SEND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HOLD TO TUNE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REAL-TIME SYSEx</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velqora::Language</name>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velqora::LanguagePickers</name>
    <message>
        <source>Automatic</source>
        <comment>note names that follow the language</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C D E</source>
        <comment>note names by letter</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do Re Mi</source>
        <comment>note names by solfege syllable</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language of the window; System follows the desktop&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How notes are named: by letter or by solfège syllable; Automatic follows the language. Files and MIDI are the same either way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note names</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velqora::LivePianoKeyboard</name>
    <message>
        <source>Tune cents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piano keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 cents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click: send %1 • Hold: tune cents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys A W S E D F T G Y H U J K: play %1 … %1′ while held (Sound on; nothing is sent)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>← → Home End: move the marker • Space: click it • Shift+Space: hold it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velqora::MIDIManager</name>
    <message>
        <source>Scale %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIDI refresh failed (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12 notes sent • MTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12 notes sent • %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no MIDI service could be reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the destination is unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the destination is gone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the destination could not be connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the MIDI service refused the message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the MIDI server stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the MIDI server did not answer in time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIDI send failed (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIDI send failed: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported instrument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a MIDI destination first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 sent • %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velqora::MemoryCell</name>
    <message>
        <source>Empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velqora::NoteEditor</name>
    <message>
        <source>TUNE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TUNE %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>−%1 cents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes are applied live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velqora::NoteNames</name>
    <message>
        <source>Do</source>
        <comment>solfege syllable of C</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re</source>
        <comment>solfege syllable of D</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mi</source>
        <comment>solfege syllable of E</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fa</source>
        <comment>solfege syllable of F</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sol</source>
        <comment>solfege syllable of G</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La</source>
        <comment>solfege syllable of A</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Si</source>
        <comment>solfege syllable of B</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velqora::PanelKit</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velqora::PresetNames</name>
    <message>
        <source>Equal Temperament</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bayati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hijaz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nahawand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kurd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajam</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velqora::QuestionSheet</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velqora::RenameMemorySheet</name>
    <message>
        <source>Rename Memory %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velqora::ResetScaleButton</name>
    <message>
        <source>RESET SCALE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset all 12 notes to 0 cents; send to Kronos 2, Kronos 3, Nautilus or MTS when Live MIDI is enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Scale to 12-tone equal temperament</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velqora::SaveSheet</name>
    <message>
        <source>Save Custom Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velqora::ScalaDropTarget</name>
    <message>
        <source>Drop to import the Scala scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only Scala files (.scl, .ascl, .kbm) can be dropped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only files on this computer can be dropped, not links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only Scala files (.scl, .ascl, .kbm) can be dropped, not %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velqora::ScalaFileDialogs</name>
    <message>
        <source>Import a Scala Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scala scale and keyboard mapping (*.scl *.ascl *.kbm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scala scale (*.scl *.ascl)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scala keyboard mapping (*.kbm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as a Scala Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scala scale (*.scl)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AnaMark tuning (*.tun)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file of that name is already in the folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The export writes %1 and %2 side by side.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velqora::SessionKeeper</name>
    <message>
        <source>session.json could not be read; it is set aside as %1 and the defaults are used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>session.json could not be read and could not be set aside; the defaults are used and this session is not kept</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velqora::SoundControls</name>
    <message>
        <source>Sound on: every key plays at its tuned pitch through %1. Sending is unaffected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound: starting the audio output…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound off: turn on to hear every key at its tuned pitch here (sending is unaffected).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plays the twelve notes upwards from the root and the root an octave above, 0.3 s each</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velqora::SupportButton</name>
    <message>
        <source>SUPPORT / DONATE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optional support — VELQORA is always free</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velqora::TuningPanel</name>
    <message>
        <source>%1 cents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microtonal Tuning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADVANCED • 12-NOTE CENTS EDITOR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>−99 … +99 cents</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velqora::TypedCents</name>
    <message>
        <source>Click to type the cents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a whole number from −99 to +99</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velqora::VelqoraApp</name>
    <message>
        <source>the window open on this data folder did not answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another VELQORA holds this data folder but cannot be reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the window is closing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
