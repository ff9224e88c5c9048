<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>MainView</name>
    <message>
        <source>These files could not be opened:</source>
        <translation>Impossible d&apos;ouvrir ces fichiers :</translation>
    </message>
    <message>
        <source>Startup Page</source>
        <translation>Page d&apos;accueil</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>Ouvrir un PDF</translation>
    </message>
    <message>
        <source>Open Tabs</source>
        <translation>Onglets ouverts</translation>
    </message>
    <message>
        <source>Do you want to close all tabs or the current tab?</source>
        <translation>Voulez-vous fermer tous les onglets ou l&apos;onglet actuel ?</translation>
    </message>
    <message>
        <source>Always close all tabs</source>
        <translation>Toujours fermer tous les onglets</translation>
    </message>
    <message>
        <source>Close Current Tab</source>
        <translation>Fermer l&apos;onglet actuel</translation>
    </message>
    <message>
        <source>Close All Tabs</source>
        <translation>Fermer tous les onglets</translation>
    </message>
    <message>
        <source>Do you want to set %1 as your default PDF viewer?</source>
        <translation>Voulez-vous définir %1 comme lecteur PDF par défaut ?</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Ne plus afficher</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Shortcut already exists.</source>
        <translation>Le raccourci existe déjà.</translation>
    </message>
    <message>
        <source>Shortcut successfully created!</source>
        <translation>Le raccourci a été créé !</translation>
    </message>
    <message>
        <source>Failed to create shortcuts.</source>
        <translation>Impossible de créer le raccourci.</translation>
    </message>
    <message>
        <source>Failed to Open</source>
        <translation>Échec de l&apos;ouverture</translation>
    </message>
    <message>
        <source>The file might have been moved, damaged, or deleted.</source>
        <translation>Le fichier a peut-être été déplacé, endommagé ou supprimé.</translation>
    </message>
    <message>
        <source>Unsupported file format.</source>
        <translation>Format de fichier non pris en charge.</translation>
    </message>
    <message>
        <source>PDF Files</source>
        <translation>Fichiers PDF</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist. It might have been moved or deleted.</source>
        <translation>Le fichier « %1 » n&apos;existe pas. Il a peut-être été déplacé ou supprimé.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file on this computer. Only local files can be opened.</source>
        <translation>« %1 » n&apos;est pas un fichier de cet ordinateur. Seuls les fichiers locaux peuvent être ouverts.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Two Steps to Set %1 as the Default PDF Viewer</source>
        <translation>Deux étapes pour définir %1 comme lecteur PDF par défaut</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>Étape 1</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Étape 2</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>Définir par défaut</translation>
    </message>
    <message>
        <source>Click %1 below, and %2 becomes the program that opens PDF files.</source>
        <translation>Cliquez sur %1 ci-dessous, et %2 deviendra le programme qui ouvre les fichiers PDF.</translation>
    </message>
    <message>
        <source>If PDF files still open elsewhere, right-click one in your file manager, choose %1, select %2 and click %3.</source>
        <translation>Si les fichiers PDF s&apos;ouvrent encore ailleurs, faites un clic droit sur l&apos;un d&apos;eux dans votre gestionnaire de fichiers, choisissez %1, sélectionnez %2 et cliquez sur %3.</translation>
    </message>
    <message>
        <source>Open With</source>
        <translation>Ouvrir avec</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Open Recents</source>
        <translation>Ouvrir un fichier récent</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>Créer un PDF</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Ouvrir l&apos;emplacement du fichier</translation>
    </message>
    <message>
        <source>Document Properties</source>
        <translation>Propriétés du document</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Open in New Window</source>
        <translation>Ouvrir dans une nouvelle fenêtre</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Fermer l&apos;onglet</translation>
    </message>
    <message>
        <source>Close Other Tabs</source>
        <translation>Fermer les autres onglets</translation>
    </message>
    <message>
        <source>Close All Tabs</source>
        <translation>Fermer tous les onglets</translation>
    </message>
    <message>
        <source>Follow System</source>
        <translation>Suivre le système</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Create Desktop Shortcut</source>
        <translation>Créer un raccourci sur le bureau</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Guide de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>Support Center</source>
        <translation>Centre d&apos;assistance</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>%1 could not be set as the default PDF viewer</source>
        <translation>%1 n’a pas pu être défini comme lecteur PDF par défaut</translation>
    </message>
    <message>
        <source>The desktop did not accept the change. In your file manager, right-click a PDF file, choose %1 and select %2.</source>
        <translation>Le bureau n’a pas accepté la modification. Dans votre gestionnaire de fichiers, faites un clic droit sur un fichier PDF, choisissez %1 et sélectionnez %2.</translation>
    </message>
    <message>
        <source>The link could not be opened</source>
        <translation>Le lien n’a pas pu être ouvert</translation>
    </message>
    <message>
        <source>Reset Form</source>
        <translation>Réinitialiser le formulaire</translation>
    </message>
</context>
<context>
    <name>RecoveryOffer</name>
    <message>
        <source>%1 (new document)</source>
        <translation>%1 (nouveau document)</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Korvan was closed with unsaved changes in %1 documents.</source>
        <translation>Korvan a été fermé avec des modifications non enregistrées dans %1 documents.</translation>
    </message>
    <message>
        <source>Korvan was closed with unsaved changes in one document.</source>
        <translation>Korvan a été fermé avec des modifications non enregistrées dans un document.</translation>
    </message>
    <message>
        <source>Choose Each</source>
        <translation>Choisir pour chacun</translation>
    </message>
    <message>
        <source>Restore the unsaved changes of this document?</source>
        <translation>Restaurer les modifications non enregistrées de ce document ?</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conserver</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was moved or deleted after Korvan was closed. Its unsaved changes are restored as a new document: saving it asks where to keep it.</source>
        <translation>« %1 » a été déplacé ou supprimé après la fermeture de Korvan. Ses modifications non enregistrées sont restaurées dans un nouveau document : son enregistrement demande où le conserver.</translation>
    </message>
    <message>
        <source>The unsaved changes of &quot;%1&quot; could not be restored.</source>
        <translation>Les modifications non enregistrées de « %1 » n’ont pas pu être restaurées.</translation>
    </message>
</context>
</TS>
