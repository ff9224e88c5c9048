<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>QObject</name>
    <message>
        <source>Message Center</source>
        <translation>Centre de messages</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NON</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Language Options</source>
        <translation>Options de langue</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version :</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>No messages</source>
        <translation>Aucun message</translation>
    </message>
    <message>
        <source>Feedback cannot be sent from this build.</source>
        <translation>Cette version ne peut pas envoyer de commentaires.</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Évaluer</translation>
    </message>
    <message>
        <source>Thank you for using %1.</source>
        <translation>Merci d'utiliser %1.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Checking for updates, please wait...</source>
        <translation>Recherche de mises à jour, veuillez patienter...</translation>
    </message>
    <message>
        <source>You&apos;re now running the latest version</source>
        <translation>Vous utilisez déjà la dernière version</translation>
    </message>
    <message>
        <source>Failed to detect, please check your network</source>
        <translation>Échec de la vérification, veuillez vérifier votre connexion réseau</translation>
    </message>
    <message>
        <source>Note: You can also visit %1 to download the latest version</source>
        <translation>Remarque : vous pouvez aussi vous rendre %1 pour télécharger la dernière version</translation>
    </message>
    <message>
        <source>here</source>
        <translation>ici</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <source>Update failed, please try again</source>
        <translation>Échec de la mise à jour, veuillez réessayer</translation>
    </message>
    <message>
        <source>No update service is configured in this build, so updates cannot be checked here.</source>
        <translation>Aucun service de mise à jour n&apos;est configuré dans cette version : les mises à jour ne peuvent pas être recherchées ici.</translation>
    </message>
    <message>
        <source>The update was downloaded and verified. Its folder is now open: install the package, then start %1 again.</source>
        <translation>La mise à jour a été téléchargée et vérifiée. Son dossier est maintenant ouvert : installez le paquet, puis redémarrez %1.</translation>
    </message>
    <message>
        <source>This update cannot be verified, so it was not downloaded. Please download it from the website.</source>
        <translation>Cette mise à jour ne peut pas être vérifiée, elle n&apos;a donc pas été téléchargée. Veuillez la télécharger depuis le site web.</translation>
    </message>
    <message>
        <source>The downloaded update did not match the published package and was deleted. Please try again.</source>
        <translation>La mise à jour téléchargée ne correspond pas au paquet publié et a été supprimée. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>Loading failed</source>
        <translation>Échec du chargement</translation>
    </message>
    <message>
        <source>Mark All As Read</source>
        <translation>Tout marquer comme lu</translation>
    </message>
</context>
</TS>
