<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: tarnvel [OPTION]... [FILE | DIRECTORY]</source>
        <translation>Utilisation&#xa0;: tarnvel [OPTION]... [FICHIER | DOSSIER]</translation>
    </message>
    <message>
        <source>Shows ZX Spectrum screen files as the machine drew them: the bitmap in grey
on black, then the colours, cell by cell.

With a FILE (a path, or a file:// address), shows that file; with a
DIRECTORY, opens the navigator there; with neither, opens the navigator in
the working directory.

      --help     display this help and exit
      --version  output version information and exit
      --         take every argument after it as a name, even one that
                 starts with &apos;-&apos;

Qt&apos;s standard options, such as -platform or -style, are taken too.
</source>
        <translation>Affiche les fichiers d&apos;écran du ZX Spectrum comme la machine les dessinait :
l&apos;image en gris sur noir, puis les couleurs, case par case.

Avec un FICHIER (un chemin ou une adresse file://), affiche ce fichier ; avec
un DOSSIER, ouvre le panneau de navigation dans ce dossier ; sans l&apos;un ni
l&apos;autre, l&apos;ouvre dans le dossier de travail.

      --help     afficher cette aide et quitter
      --version  afficher les informations de version et quitter
      --         prendre chaque argument qui suit pour un nom, même s&apos;il
                 commence par « - »

Les options standard de Qt, comme -platform ou -style, sont aussi acceptées.
</translation>
    </message>
    <message>
        <source>tarnvel: unrecognised option &apos;%1&apos;</source>
        <translation>tarnvel&#xa0;: option non reconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>tarnvel: one file or directory at a time: &apos;%1&apos; is one too many</source>
        <translation>tarnvel&#xa0;: un seul fichier ou dossier à la fois&#xa0;: «&#xa0;%1&#xa0;» est de trop</translation>
    </message>
    <message>
        <source>Try &apos;tarnvel --help&apos; for more information.</source>
        <translation>Saisissez «&#xa0;tarnvel --help&#xa0;» pour plus d&apos;informations.</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Run-time error &apos;%1&apos;:</source>
        <translation>Erreur d&apos;exécution &apos;%1&apos;&#xa0;:</translation>
    </message>
</context>
<context>
    <name>RunTimeError</name>
    <message>
        <source>No such folder</source>
        <translation>Dossier inexistant</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Erreur interne</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Nom ou numéro de fichier incorrect</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>File already open</source>
        <translation>Fichier déjà ouvert</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Erreur d&apos;entrée/sortie sur le périphérique</translation>
    </message>
    <message>
        <source>Bad record number</source>
        <translation>Numéro d&apos;enregistrement incorrect</translation>
    </message>
    <message>
        <source>Too many files</source>
        <translation>Trop de fichiers</translation>
    </message>
    <message>
        <source>Device unavailable</source>
        <translation>Périphérique non disponible</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Erreur d&apos;accès au chemin/fichier</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Chemin d&apos;accès introuvable</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Erreur définie par l&apos;application ou par l&apos;objet</translation>
    </message>
    <message>
        <source>The computer ran out of memory: close other programs and try again.</source>
        <translation>L&apos;ordinateur manque de mémoire&#xa0;: fermez d&apos;autres programmes et réessayez.</translation>
    </message>
    <message>
        <source>The file&apos;s name cannot be used as it is: rename the file or move it to a shorter path.</source>
        <translation>Le nom du fichier ne peut pas être utilisé tel quel&#xa0;: renommez le fichier ou déplacez-le vers un chemin plus court.</translation>
    </message>
    <message>
        <source>The file no longer exists: it may have been moved, renamed or deleted, so choose another.</source>
        <translation>Le fichier n&apos;existe plus&#xa0;: il a peut-être été déplacé, renommé ou supprimé. Choisissez-en un autre.</translation>
    </message>
    <message>
        <source>The disk could not be read: check that it is still connected and not damaged, then try again.</source>
        <translation>Le disque n&apos;a pas pu être lu&#xa0;: vérifiez qu&apos;il est toujours connecté et qu&apos;il n&apos;est pas endommagé, puis réessayez.</translation>
    </message>
    <message>
        <source>Too many files are open on this computer: close some programs and try again.</source>
        <translation>Trop de fichiers sont ouverts sur cet ordinateur&#xa0;: fermez quelques programmes et réessayez.</translation>
    </message>
    <message>
        <source>The drive is not available: check that it is connected or inserted, then choose it again.</source>
        <translation>Le lecteur n&apos;est pas disponible&#xa0;: vérifiez qu&apos;il est connecté ou inséré, puis choisissez-le de nouveau.</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to open this folder: ask its owner for access, or choose another.</source>
        <translation>Vous n&apos;avez pas le droit d&apos;ouvrir ce dossier&#xa0;: demandez l&apos;accès à son propriétaire ou choisissez-en un autre.</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to read this file: ask its owner for access, or copy it to a place where you can.</source>
        <translation>Vous n&apos;avez pas le droit de lire ce fichier&#xa0;: demandez l&apos;accès à son propriétaire ou copiez-le à un endroit où vous pouvez le lire.</translation>
    </message>
    <message>
        <source>The folder no longer exists: it may have been moved, renamed or deleted, so choose another.</source>
        <translation>Le dossier n&apos;existe plus&#xa0;: il a peut-être été déplacé, renommé ou supprimé. Choisissez-en un autre.</translation>
    </message>
    <message>
        <source>This is not a screen file but a device, a pipe or a socket: choose a file instead.</source>
        <translation>Ce n&apos;est pas un fichier d&apos;écran mais un périphérique, un tube ou une socket&#xa0;: choisissez plutôt un fichier.</translation>
    </message>
    <message>
        <source>This is a folder, not a screen file: open it in the folder list instead.</source>
        <translation>C&apos;est un dossier, pas un fichier d&apos;écran&#xa0;: ouvrez-le plutôt dans la liste des dossiers.</translation>
    </message>
    <message>
        <source>This name is a link that leads back to itself, or through too many other links: choose what it should lead to instead.</source>
        <translation>Ce nom est un lien qui renvoie à lui-même ou passe par trop d&apos;autres liens&#xa0;: choisissez plutôt ce vers quoi il devrait mener.</translation>
    </message>
    <message>
        <source>The system is using this file and will not let it be read now: try again later, or choose another.</source>
        <translation>Le système utilise ce fichier et ne permet pas de le lire pour l&apos;instant&#xa0;: réessayez plus tard ou choisissez-en un autre.</translation>
    </message>
    <message>
        <source>The file changed while it was being opened: choose it again.</source>
        <translation>Le fichier a changé pendant son ouverture&#xa0;: choisissez-le de nouveau.</translation>
    </message>
    <message>
        <source>The system will not open this for reading: choose another file.</source>
        <translation>Le système refuse d&apos;ouvrir ceci en lecture&#xa0;: choisissez un autre fichier.</translation>
    </message>
    <message>
        <source>Something went wrong inside Tarnvel itself: please start it again.</source>
        <translation>Une erreur s&apos;est produite dans Tarnvel lui-même&#xa0;: veuillez le redémarrer.</translation>
    </message>
</context>
<context>
    <name>ShownScreen</name>
    <message>
        <source>Screen %1 of %2 in this folder.</source>
        <translation>Écran %1 sur %2 dans ce dossier.</translation>
    </message>
    <message>
        <source>Shorter than a screen: %1 of its %2 bytes; the rest is shown as white paper.</source>
        <translation>Plus court qu&apos;un écran : %1 de ses %2 octets ; le reste s&apos;affiche en fond blanc.</translation>
    </message>
    <message>
        <source>Longer than a screen: %1 bytes, of which the first %2 are shown.</source>
        <translation>Plus long qu&apos;un écran : %1 octets, dont les %2 premiers sont affichés.</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>No screen shown yet. Choose one in the navigator.</source>
        <translation>Aucun écran affiché pour l&apos;instant. Choisissez-en un dans le panneau de navigation.</translation>
    </message>
    <message>
        <source>Choose a drive, a folder and a screen file to show.</source>
        <translation>Choisissez un lecteur, un dossier et le fichier d&apos;écran à afficher.</translation>
    </message>
    <message>
        <source>Being drawn: %1</source>
        <translation>En cours de dessin&#xa0;: %1</translation>
    </message>
    <message>
        <source>Shows %1</source>
        <translation>Affiché&#xa0;: %1</translation>
    </message>
    <message>
        <source>Shows %1 as far as it could be read</source>
        <translation>Affiché, aussi loin qu&apos;il a pu être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Tarnvel opens only files on this computer, and this address points elsewhere: download or save the file to a folder on this computer, then open it from there.</source>
        <translation>Tarnvel n&apos;ouvre que les fichiers de cet ordinateur, et cette adresse mène ailleurs : téléchargez ou enregistrez le fichier dans un dossier de cet ordinateur, puis ouvrez-le depuis ce dossier.</translation>
    </message>
    <message>
        <source>Waiting for %1 to be read</source>
        <translation>En attente de la lecture de %1</translation>
    </message>
</context>
<context>
    <name>platform::DirListBox</name>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>The path down to the current folder, then its subfolders. Double-click a folder or press Enter to open it.</source>
        <translation>Le chemin jusqu&apos;au dossier actuel, puis ses sous-dossiers. Double-cliquez sur un dossier ou appuyez sur Entrée pour l&apos;ouvrir.</translation>
    </message>
</context>
<context>
    <name>platform::DirectoryChainModel</name>
    <message>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
</context>
<context>
    <name>platform::DriveListBox</name>
    <message>
        <source>Drives</source>
        <translation>Lecteurs</translation>
    </message>
    <message>
        <source>The drive whose folders are listed.</source>
        <translation>Le lecteur dont les dossiers sont listés.</translation>
    </message>
</context>
<context>
    <name>platform::FileListBox</name>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>The files of the current folder. Choosing one shows it.</source>
        <translation>Les fichiers du dossier actuel. Le fichier choisi s&apos;affiche aussitôt.</translation>
    </message>
    <message>
        <source>Reading the folder…</source>
        <translation>Lecture du dossier…</translation>
    </message>
</context>
</TS>
